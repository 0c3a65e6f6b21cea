#pragma once

#include <optional>

// The fill, outline, shadow and bevel of a shape or a chart series.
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

// Recorded only: the saved file has no shadows.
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
    void SetType(int t) { type = t; visible = true; }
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
