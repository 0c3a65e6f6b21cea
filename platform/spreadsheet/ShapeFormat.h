#pragma once

#include <optional>

// The fill, outline, shadow and bevel of a shape or a chart series.
//
// Colours are the layer's colour numbers; nothing means the application's
// default.
namespace Spreadsheet {

struct FillFormat {
    bool visible = true;
    std::optional<long> foreColor;
    void SetVisible(bool on) { visible = on; }
    void SetForeColor(long color) { foreColor = color; }
};

struct LineFormat {
    bool visible = true;
    double weight = 0.75;
    std::optional<long> foreColor;
    void SetVisible(bool on) { visible = on; }
    void SetWeight(double points) { weight = points; }
    void SetForeColor(long color) { foreColor = color; }
};

// A shadow. Setting a type switches it on with the offset of that preset
// (the first four are the top-left, top-right, bottom-left and bottom-right
// offsets of 4 points: msoShadow1, 2, 5 and 6; any other type the
// bottom-right one); offsets in points, positive to the right and down.
// Shapes save their shadows; a chart series keeps its own in the model only.
struct ShadowFormat {
    int type = 0;
    bool visible = false;
    bool obscured = false;
    int style = 0;
    double blur = 0;
    double offsetX = 0;
    double offsetY = 0;
    double transparency = 0;
    double size = 100;
    bool rotateWithShape = false;
    std::optional<long> foreColor;
    void SetType(int t)
    {
        type = t;
        visible = true;
        offsetX = t == 1 || t == 5 ? -4 : 4;
        offsetY = t == 1 || t == 2 ? -4 : 4;
    }
    void SetVisible(bool on) { visible = on; }
    void SetObscured(bool on) { obscured = on; }
    void SetStyle(int s) { style = s; }
    void SetBlur(double b) { blur = b; }
    void SetOffsetX(double x) { offsetX = x; }
    void SetOffsetY(double y) { offsetY = y; }
    void SetTransparency(double t) { transparency = t; }
    void SetSize(double s) { size = s; }
    void SetRotateWithShape(bool on) { rotateWithShape = on; }
    void SetForeColor(long color) { foreColor = color; }
};

// Recorded only: the saved file has no bevels.
struct ThreeDFormat {
    double lightAngle = 0;
    double bevelTopInset = 0;
    double bevelTopDepth = 0;
    void SetLightAngle(double a) { lightAngle = a; }
    void SetBevelTopInset(double v) { bevelTopInset = v; }
    void SetBevelTopDepth(double v) { bevelTopDepth = v; }
};

}  // namespace Spreadsheet
