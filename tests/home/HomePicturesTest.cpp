#include "home/HomePictures.h"

#include <QImage>

#include <functional>
#include <string>

#include <gtest/gtest.h>

namespace {

using HomePictures::Ahead;

// A picture drawn ahead on a worker thread is the one drawn on the spot,
// pixel for pixel.
TEST(HomePictures, APictureDrawnAheadIsTheOneDrawnOnTheSpot)
{
    struct Case {
        const char* name;
        Ahead picture;
        std::string input;
        std::function<QPixmap()> draw;
    } cases[] = {
        {"start picture", Ahead::StartPicture, "", [] { return HomePictures::StartPicture(); }},
        {"firm logo", Ahead::FirmLogo, "Ambervale", [] { return HomePictures::FirmLogo("Ambervale"); }},
        {"word cloud", Ahead::WordCloud, "", [] { return HomePictures::WordCloud(); }},
        {"sales pyramid", Ahead::SalesPyramid, "Payroll | Benefits",
         [] { return HomePictures::SalesPyramid("Payroll | Benefits"); }},
        {"assessment pyramid", Ahead::AssessmentPyramid, "Recruiting | Hiring",
         [] { return HomePictures::AssessmentPyramid("Recruiting | Hiring"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HomePictures::DrawAhead(c.picture, c.input);
        const QImage ahead = c.draw().toImage();
        const QImage onTheSpot = c.draw().toImage();
        ASSERT_FALSE(ahead.isNull());
        EXPECT_EQ(ahead, onTheSpot);
    }
}

// A picture drawn ahead for another input is not handed over: the footer
// asked for is the one drawn.
TEST(HomePictures, APictureDrawnAheadForAnotherInputIsDrawnAnew)
{
    const QImage asked = HomePictures::AssessmentPyramid("Recruiting | Hiring").toImage();
    const QImage other = HomePictures::AssessmentPyramid("Payroll").toImage();
    ASSERT_NE(asked, other);
    HomePictures::DrawAhead(Ahead::AssessmentPyramid, "Payroll");
    EXPECT_EQ(HomePictures::AssessmentPyramid("Recruiting | Hiring").toImage(), asked);
}

}  // namespace
