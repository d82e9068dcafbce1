// The port's own setup dialog, one row per setting.
#include "CPort.h"

#include "Forms.h"
#include "StdCtrls.h"

#include <QSerialPortInfo>

namespace {

// The position in choices is the setting's value in both directions: read casts the enumerator to
// an index and write casts it back. "9600" stands at 7, so picking it writes TBaudRate(7). An
// entry added or moved here must match the enumeration.
struct TSetupRow {
  const char *name, *caption;
  QStringList choices;  // in the order of the setting's enumeration
  std::function<int(TComPort &)> read;
  std::function<void(TComPort &, int)> write;
};

// Built at the first call and shared from then on. The functions take the port as an argument, so
// no row is tied to one port.
const std::vector<TSetupRow> &SetupRows() {
  static const std::vector<TSetupRow> rows{
      {"CB_BaudRate", "Baud rate",
       {"Custom", "110", "300", "600", "1200", "2400", "4800", "9600", "14400", "19200", "38400", "56000", "57600", "115200"},
       [](TComPort &p) { return int(p.BaudRate()); }, [](TComPort &p, int i) { p.SetBaudRate(TBaudRate(i)); }},
      {"CB_DataBits", "Data bits", {"5", "6", "7", "8"}, [](TComPort &p) { return int(p.DataBits()); },
       [](TComPort &p, int i) { p.SetDataBits(TDataBits(i)); }},
      {"CB_StopBits", "Stop bits", {"1", "1.5", "2"}, [](TComPort &p) { return int(p.StopBits()); },
       [](TComPort &p, int i) { p.SetStopBits(TStopBits(i)); }},
      {"CB_Parity", "Parity", {"None", "Odd", "Even", "Mark", "Space"}, [](TComPort &p) { return int(p.Parity().Bits); },
       [](TComPort &p, int i) { p.Parity().Bits = TParityBits(i); }},
      {"CB_FlowControl", "Flow control", {"Hardware", "Software", "None", "Custom"},
       [](TComPort &p) { return int(p.FlowControl().FlowControl()); },
       [](TComPort &p, int i) { p.FlowControl().SetFlowControl(TFlowControl(i)); }},
  };
  return rows;
}

}  // namespace

// Runs modally and returns true only after OK. The port is written to only once the dialog has
// closed, so cancelling leaves each setting as it was.
bool TComPort::ShowSetupDialog() {
  TForm form(nullptr);
  form.SetName("ComSetupForm");
  form.SetCaption("Serial port");
  form.SetBorderStyle(bsDialog);
  form.SetPosition(poScreenCenter);
  form.SetClientWidth(260);
  // One row more than the table has, for the port: five settings give 24 + 30 * 6 + 40 = 244.
  form.SetClientHeight(24 + 30 * int(SetupRows().size() + 1) + 40);
  // Makes the label and returns its top, so the box placed by the same call lines up with it. Row
  // 0 is the port, at 16; setting i takes row i + 1.
  const auto row = [&](int index, const QString &caption) {
    auto *label = CreateControl<TLabel>(&form, &form, QString("L_%1").arg(index));
    label->SetCaption(caption);
    label->SetBounds(12, 16 + 30 * index, 90, 21);
    return 16 + 30 * index;
  };
  auto *portBox = CreateControl<TComboBox>(&form, &form, "CB_Port");
  portBox->SetBounds(110, row(0, "Port"), 138, 21);
  for (int n = 1; n <= 8; ++n) portBox->Items()->Add(QString("COM%1").arg(n));
  for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts()) portBox->Items()->Add(info.systemLocation());
  portBox->SetText(port);
  std::vector<TComboBox *> boxes;
  for (size_t i = 0; i < SetupRows().size(); ++i) {
    const TSetupRow &setting = SetupRows()[i];
    auto *box = CreateControl<TComboBox>(&form, &form, setting.name);
    box->SetStyle(csDropDownList);
    box->SetBounds(110, row(int(i) + 1, setting.caption), 138, 21);
    box->Items()->Assign(setting.choices);
    box->SetItemIndex(setting.read(*this));
    boxes.push_back(box);
  }
  const int buttons = 24 + 30 * int(SetupRows().size() + 1);
  auto *ok = CreateControl<TButton>(&form, &form, "B_OK");
  ok->SetCaption("OK");
  ok->SetModalResult(mrOk);
  ok->SetDefault(true);
  ok->SetBounds(92, buttons, 75, 25);
  auto *cancel = CreateControl<TButton>(&form, &form, "B_Cancel");
  cancel->SetCaption("Cancel");
  cancel->SetModalResult(mrCancel);
  cancel->SetCancel(true);
  cancel->SetBounds(173, buttons, 75, 25);
  if (form.ShowModal() != mrOk) return false;

  SetPort(portBox->Text().trimmed());
  // boxes was filled in table order, so box i belongs to row i. A box with nothing chosen has
  // index -1, and its setting is left alone.
  for (size_t i = 0; i < SetupRows().size(); ++i)
    if (boxes[i]->ItemIndex() >= 0) SetupRows()[i].write(*this, boxes[i]->ItemIndex());
  // Comes after every row is written, so the new values are applied together.
  ApplySettings();
  return true;
}
