#pragma once

#include "home/Dashboard.h"
#include "platform/forms/FormBase.h"

#include <array>

class FormFrame;
class FormImage;
class FormLabel;
class FormLine;
class FormShape;

// The printable dashboard: the HR dashboard laid out on a portrait page,
// computed afresh from the profile whenever it loads or is activated.
class frmPictures : public FormBase, public SingleForm<frmPictures> {
    Q_OBJECT
public:
    frmPictures();

    void Form_Load() override;
    void Form_Activate() override;

    // The dashboard's three computations on the page's controls.
    void UpdatePrintedDashboard();
    void UpdatePrintedDashboardProfile();
    void JustUpdatePrintedTime();

    // ---- Controls (twips; the bars block in the frame's coordinates).
    std::array<FormLabel*, 1> Label17{};  // the title
    std::array<FormLabel*, 18> Label21{};
    std::array<FormLabel*, 3> Label22{};
    std::array<FormLabel*, 21> Label23{};
    FormLabel* Label1 = nullptr;  // the explanation paragraph (ranked modes)
    FormImage* Image1 = nullptr;  // the word cloud in the assessment edition
    FormFrame* Frame1 = nullptr;  // the bars block
    FormLabel* Label2 = nullptr;  // column heading
    FormLabel* Label5 = nullptr;  // scale
    std::array<FormLabel*, 4> Label4{};  // averages 0 and 3, group headings 1 and 2
    std::array<FormLabel*, 16> Label3{};  // area names
    std::array<FormShape*, 32> Shape1{};  // track 2k, bar 2k+1
    std::array<FormLabel*, 16> Label6{};  // bar texts
    std::array<FormLine*, 4> Line1{};

private:
    Dashboard::View View() const;
};
