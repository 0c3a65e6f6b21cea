#pragma once

// Finds the offering firm's logo and watermark pictures in the program
// folder: the first of "logo.gif", "logo.bmp", "logo.jpg" (and "wtrmk.gif",
// "wtrmk.bmp", "wtrmk.jpg") that is an ordinary file. Sets LogoFile and
// LogoFound (WatermarkFile and WatermarkFound) of PublicVariables; without a
// picture the path is the program folder with a trailing separator.
namespace LogoFiles {

void FindLogoFile();
void FindWatermarkFile();

}  // namespace LogoFiles
