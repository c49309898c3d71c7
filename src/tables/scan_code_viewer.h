// The scan code viewer: the codes of every key pressed and the keyboard status bytes.
#pragma once

#include <memory>

#include "console/console.h"
#include "input/key_map.h"
#include "shared/color_scheme.h"
#include "tables/viewer_page.h"

namespace varko {

// The scan code viewer's lines of the keys page.
KeySection ScanCodeKeySection();

// The heading and labels, drawn into the cleared page while the entry is highlighted.
void DrawScanCodeLabels(Console& console, const ColorScheme& colors);

// Shows each key's codes until a key whose first character is Esc. It reads keys alone,
// Ctrl+Z among them: while it is open Ctrl+Z does not suspend the program.
class ScanCodeViewer : public ViewerPage {
 public:
  ScanCodeViewer(Console& console, const ColorScheme& colors)
      : console_(console), colors_(colors) {}
  ~ScanCodeViewer() override { console_.SetCtrlZSuspends(true); }
  ScanCodeViewer(const ScanCodeViewer&) = delete;
  ScanCodeViewer& operator=(const ScanCodeViewer&) = delete;

  void Start() override;
  bool ReadsMouse() const override { return false; }
  Outcome Handle(const ScreenEvent& event) override;

 private:
  Console& console_;
  const ColorScheme& colors_;
};

// The viewer, to run on the stack over the viewer's menu.
std::unique_ptr<ScanCodeViewer> RunScanCodeViewer(Console& console, const ColorScheme& colors);

}  // namespace varko
