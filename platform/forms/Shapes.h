#pragma once

#include <QWidget>

// The drawing controls of the old toolkit: shapes and lines. Like those they
// take no mouse events: a press on one goes to the frame or form behind it.
// Colours are colour numbers; border widths are pixels.

// The dash patterns of a border or line.
enum LineStyleValue : int {
    vbTransparent = 0,
    vbBSSolid = 1,
    vbBSDash = 2,
    vbBSDot = 3,
    vbBSDashDot = 4,
    vbBSDashDotDot = 5,
    vbBSInsideSolid = 6,
};

class FormShape : public QWidget {
    Q_OBJECT
public:
    enum ShapeValue : int {
        vbShapeRectangle = 0,
        vbShapeSquare = 1,
        vbShapeOval = 2,
        vbShapeCircle = 3,
        vbShapeRoundedRectangle = 4,
        vbShapeRoundedSquare = 5,
    };
    // FillStyle: solid, transparent, or one of the hatch patterns.
    enum FillStyleValue : int {
        vbFSSolid = 0,
        vbFSTransparent = 1,
        vbHorizontalLine = 2,
        vbVerticalLine = 3,
        vbUpwardDiagonal = 4,
        vbDownwardDiagonal = 5,
        vbCross = 6,
        vbDiagonalCross = 7,
    };
    enum BackStyleValue : int { Transparent = 0, Opaque = 1 };

    explicit FormShape(QWidget* parent = nullptr);

    void SetShape(int shape);
    int Shape() const { return shape_; }
    // The back colour fills the shape first when the back style is opaque;
    // the fill colour is drawn over it in the fill style.
    void SetBackStyle(int style);
    int BackStyle() const { return backStyle_; }
    void SetBackColor(long color);
    long BackColor() const { return backColor_; }
    void SetFillStyle(int style);
    int FillStyle() const { return fillStyle_; }
    void SetFillColor(long color);
    long FillColor() const { return fillColor_; }
    void SetBorderStyle(int style);
    int BorderStyle() const { return borderStyle_; }
    void SetBorderColor(long color);
    long BorderColor() const { return borderColor_; }
    void SetBorderWidth(int pixels);
    int BorderWidth() const { return borderWidth_; }
    bool Visible() const { return !isHidden(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int shape_ = vbShapeRectangle;
    int backStyle_ = Transparent;
    long backColor_ = 0x80000005;
    int fillStyle_ = vbFSTransparent;
    long fillColor_ = 0;
    int borderStyle_ = vbBSSolid;
    long borderColor_ = 0x80000008;
    int borderWidth_ = 1;
};

// A straight line between two points given in twips within its container.
// The widget covers the line's bounding box.
class FormLine : public QWidget {
    Q_OBJECT
public:
    explicit FormLine(QWidget* parent = nullptr);

    void SetEnds(double x1, double y1, double x2, double y2);
    void SetX1(double x) { SetEnds(x, y1_, x2_, y2_); }
    void SetY1(double y) { SetEnds(x1_, y, x2_, y2_); }
    void SetX2(double x) { SetEnds(x1_, y1_, x, y2_); }
    void SetY2(double y) { SetEnds(x1_, y1_, x2_, y); }
    double X1() const { return x1_; }
    double Y1() const { return y1_; }
    double X2() const { return x2_; }
    double Y2() const { return y2_; }
    void SetBorderColor(long color);
    long BorderColor() const { return color_; }
    void SetBorderWidth(int pixels);
    int BorderWidth() const { return width_; }
    void SetBorderStyle(int style);
    int BorderStyle() const { return style_; }
    bool Visible() const { return !isHidden(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Place();

    double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    long color_ = 0x80000008;
    int width_ = 1;
    int style_ = vbBSSolid;
};
