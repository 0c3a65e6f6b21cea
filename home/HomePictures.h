#pragma once

#include <QPixmap>

#include <string>

// The pictures of the home form and the start screen, drawn by the program
// itself at the sizes their controls have on the form.
namespace HomePictures {

// The HR value pyramid of the sales editions: "Maximize Cashflow and
// Profits!", the 7 business impact areas, the four service areas; the
// footer lists the catalogue's items separated by vertical bars.
QPixmap SalesPyramid(const std::string& footer);
// The pyramid of the assessment edition: profits with HR, 7 P&L business
// strategies, 7 HR strategies, 11 HR tactics along the employee lifecycle.
QPixmap AssessmentPyramid(const std::string& footer);
// The components of the three tiers, shown while the pointer rests on them.
QPixmap BusinessStrategies();  // the seven P&L business strategies
QPixmap HRStrategies();        // the seven HR strategies
QPixmap LifecycleAreas();      // the eleven employee-lifecycle areas
// The marker under an open step panel, pointing up at its menu; sizes in
// twips.
QPixmap StepMarker(double width, double height);
// Words of the HR field around "Human Resources".
QPixmap WordCloud();
// The start screen's wide logo of the offering firm and its tall picture of
// the assessment edition.
QPixmap FirmLogo(const std::string& firmName);
QPixmap StartPicture();

// The pictures the start-up shows first, started on a worker thread so that
// they are drawn while the forms are built. The function of the same name
// hands over the one drawn ahead when it is next called with the same input
// (the footer, the firm's name), and draws anew otherwise.
enum class Ahead { StartPicture, FirmLogo, WordCloud, SalesPyramid, AssessmentPyramid };
void DrawAhead(Ahead picture, const std::string& input = {});

}  // namespace HomePictures
