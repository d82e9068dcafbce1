/*
 * Builds the report screen with translated captions and offers its descendants ready-made exports.
 * The preview and print buttons pass through ExecutaProtegido as in TF_Print_Form, with handlers
 * that FormCreate takes over and one shared BotaoClicado flag. exportar_relatorio hands a query
 * and a report to the TF_RelatorioExportar dialog, while the other exports write one file
 * directly: a spreadsheet typed by cell text, one typed by field, or a PDF.
 */
#include "C_Print_Form5.h"

#include "U_Preview.h"
#include "U_RelatorioExportar.h"

#include <Shell.h>
#include <Spreadsheet.h>

#include <QFileInfo>

TF_Print_Form5 *F_Print_Form5 = nullptr;

TF_Print_Form5::TF_Print_Form5(TComponent *AOwner) : TForm(AOwner) {
  SetName("F_Print_Form5");
  SetCaption("Relatorio");
  SetBorderStyle(bsSingle);
  SetPosition(poScreenCenter);
  SetBounds(0, 0, 480, 300);
  SetKeyPreview(true);
  const TToolBarPadrao bar = CriaToolBarPadrao(this, this, FamiliaNova);
  Panel_ToolBar = bar.Panel_ToolBar;
  ToolBar1 = bar.ToolBar1;
  B_Visualiza = CriaBotao(this, ToolBar1, "B_Visualiza", "&Visualiza", "Exibir o relatório em vídeo", FamiliaNova);
  B_Imprime = CriaBotao(this, ToolBar1, "B_Imprime", "&Imprime", "Imprimir o relatório", FamiliaNova);
  B_Exportar = CriaBotao(this, ToolBar1, "B_Exportar", "E&xportar", "Exportar", FamiliaNova);
  // The export and e-mail buttons start hidden and get no click handler here, so showing one also
  // means giving it a handler.
  B_Exportar->SetVisible(false);
  B_Envia = CriaBotao(this, ToolBar1, "B_Envia", "&Envia", "Enviar E-mail", FamiliaNova);
  B_Envia->SetVisible(false);
  B_Sair = CriaBotao(this, ToolBar1, "B_Sair", "&Sair", "Fechar a janela", FamiliaNova);
  ToolButton1 = CriaDivisor(this, ToolBar1, "ToolButton1");
  PrintDialog1 = new TPrintDialog(this);
  PrintDialog1->SetName("PrintDialog1");

  siLang_F_Print_Form5 = CriaTraducao(this, "siLang_F_Print_Form5");
  // The three texts are Portuguese, Spanish and English, in that order for each caption and hint.
  siLang_F_Print_Form5->SetCaption("F_Print_Form5", {"Relatorio", "Reporte", "Report"});
  siLang_F_Print_Form5->SetCaption("B_Visualiza", {"&Visualiza", "&Ver", "&View"});
  siLang_F_Print_Form5->SetHint("B_Visualiza",
                                {"Exibir o relatório em vídeo", "Vea el informe en video", "View the report on video"});
  siLang_F_Print_Form5->SetCaption("B_Imprime", {"&Imprime", "&Imprime", "&Print"});
  siLang_F_Print_Form5->SetHint("B_Imprime", {"Imprimir o relatório", "Imprimir el informe", "Print the report"});
  siLang_F_Print_Form5->SetCaption("B_Envia", {"&Envia", "&Envia", "&Send"});
  siLang_F_Print_Form5->SetHint("B_Envia", {"Enviar E-mail", "Enviar correo", "Send E-mail"});
  siLang_F_Print_Form5->SetCaption("B_Sair", {"&Sair", "&Salir", "E&xit"});
  siLang_F_Print_Form5->SetHint("B_Sair", {"Fechar a janela", "Cierre la ventana", "Close the window"});

  OnCreate = [this](TComponent *s) { FormCreate(s); };
  OnShow = [this](TComponent *s) { FormShow(s); };
  OnKeyPress = [this](TComponent *s, QChar &k) { FormKeyPress(s, k); };
  B_Sair->OnClick = [this](TComponent *s) { B_SairClick(s); };
  B_Visualiza->OnClick = [this](TComponent *s) { B_VisualizaClick(s); };
  B_Imprime->OnClick = [this](TComponent *s) { B_ImprimeClick(s); };
}

void TF_Print_Form5::FormCreate(TComponent *) {
  Application->ProcessMessages();
  // The handlers are kept before they are replaced; with the order reversed the guard would call
  // itself and its own flag would abort the click.
  EventoVisualizaFilho = B_Visualiza->OnClick;
  EventoImprimeFilho = B_Imprime->OnClick;
  B_Visualiza->OnClick = [this](TComponent *s) { ExecutaVisualiza(s); };
  B_Imprime->OnClick = [this](TComponent *s) { ExecutaImprime(s); };
  BotaoClicado = false;
}

void TF_Print_Form5::ExecutaVisualiza(TComponent *Sender) { ExecutaProtegido(this, BotaoClicado, EventoVisualizaFilho, Sender); }

void TF_Print_Form5::ExecutaImprime(TComponent *Sender) { ExecutaProtegido(this, BotaoClicado, EventoImprimeFilho, Sender); }

void TF_Print_Form5::FormShow(TComponent *) {}

void TF_Print_Form5::FormKeyPress(TComponent *, QChar &Key) { RegraEnter(this, Key, NaoMoveEmGrade | NaoMoveEmMemo); }

void TF_Print_Form5::B_SairClick(TComponent *) { Close(); }

void TF_Print_Form5::B_ConfiguraClick(TComponent *) { PrintDialog1->Execute(); }

void TF_Print_Form5::B_VisualizaClick(TComponent *) {}

void TF_Print_Form5::B_ImprimeClick(TComponent *) {}

void TF_Print_Form5::Preview(TppReport *Report) { VisualizaRelatorio(Report); }

bool TF_Print_Form5::PodeSobrescrever(const QString &caminho) {
  // A new file needs no question; for an existing one, any answer but Yes refuses.
  if (!QFileInfo::exists(caminho)) return true;
  return MessageDlg("O Arquivo informado já existe. \r\nDeseja sobrescrever o arquivo existente?", mtWarning,
                    mbYesNo) == mrYes;
}

// Writes the first NumeroTotalColunas fields, 0 meaning all of them; the number must not exceed
// the query's field count, since it indexes Fields. Headings are written together with the first
// row, so an empty query gives a sheet without them.
void TF_Print_Form5::exportar_excel(TQuery *Q_Registro, const QString &caminho, int NumeroTotalColunas) {
  if (!PodeSobrescrever(caminho)) return;
  TSpreadsheetWriter planilha(caminho);
  if (NumeroTotalColunas == 0) NumeroTotalColunas = Q_Registro->FieldCount();
  {
    // The block ends before Save, so the normal cursor is back when the file is written and the
    // message appears, and also if a row throws.
    SetCursor(crSQLWait);
    struct Cursor {
      TForm *form;
      ~Cursor() { form->SetCursor(crDefault); }
    } cursor{this};
    std::vector<int> larguras(size_t(NumeroTotalColunas), 8);
    int linha = 1;
    for (Q_Registro->First(); !Q_Registro->Eof(); Q_Registro->Next(), ++linha) {
      for (int c = 0; c < NumeroTotalColunas; ++c) {
        TField *field = Q_Registro->Fields(c);
        int &largura = larguras[size_t(c)];
        if (linha == 1) {
          // Widths start at 8 and only grow, with some room added: a 12-letter heading gives 15,
          // then a 20-character value gives 25, and a later one of 24 changes nothing.
          if (largura < field->DisplayLabel().size()) largura = int(field->DisplayLabel().size()) + 3;
          planilha.WriteCell(0, c, field->DisplayLabel());
        }
        const QString texto = field->AsString();
        if (!field->IsNull() && largura < texto.size()) largura = int(texto.size()) + 5;
        double numero = 0;
        TDateTime data = 0;
        // The cell type comes from the text, number before date, so a text field holding "42" is
        // written as the number 42.
        if (TryStrToFloat(texto, numero))
          planilha.WriteCell(linha, c, numero);
        else if (TryStrToDateTime(texto, data))
          planilha.WriteCell(linha, c, DateTimeToQDateTime(data));
        else
          planilha.WriteCell(linha, c, texto);
      }
    }
    // Widths are set after the loop because any row may still widen a column.
    for (int c = 0; c < NumeroTotalColunas; ++c) planilha.SetColumnWidth(c, larguras[size_t(c)]);
  }
  planilha.Save();
  MessageDlg("Relatório exportado com sucesso", mtInformation, {mbOK});
}

void TF_Print_Form5::exportar_excel2(TQuery *Q_Registro, const QString &caminho) {
  try {
    TSpreadsheetWriter planilha(caminho, "Relatório");
    // Headings are written before the loop, so an empty query still gives a heading row.
    for (int c = 0; c < Q_Registro->FieldCount(); ++c) planilha.WriteCell(0, c, Q_Registro->Fields(c)->DisplayLabel());
    int linha = 1;
    for (Q_Registro->First(); !Q_Registro->Eof(); Q_Registro->Next(), ++linha) {
      for (int c = 0; c < Q_Registro->FieldCount(); ++c) {
        TField *field = Q_Registro->Fields(c);
        // Here the field's type decides, unlike in exportar_excel: a text field holding "42" stays
        // text. Integers go through AsLargeInt, as a double cannot hold every 64-bit value
        // exactly.
        const TFieldType tipo = field->DataType();
        if (field->IsNull())
          planilha.WriteCell(linha, c, QVariant());
        else if (tipo == ftFloat || tipo == ftCurrency || tipo == ftBCD || tipo == ftFMTBcd)
          planilha.WriteCell(linha, c, field->AsFloat());
        else if (tipo == ftInteger || tipo == ftSmallint || tipo == ftWord || tipo == ftLargeint || tipo == ftAutoInc)
          planilha.WriteCell(linha, c, field->AsLargeInt());
        else if (IsDateTimeType(tipo))
          planilha.WriteCell(linha, c, field->AsDateTime());
        else
          planilha.WriteCell(linha, c, field->DisplayText());
      }
    }
    // The file has to be saved before the question, because Yes opens it from disk.
    planilha.Save();
    if (Application->MessageBox("Exportação concluída! \r\nDeseja visualizar a planilha?", ".:: Processo Concluído ::.",
                                MB_YESNO | MB_ICONQUESTION) == IDYES)
      AbrePlanilha(caminho);
  } catch (const std::exception &) {
    MessageDlg("Erro ao Gerar Arquivo! Por favor verifique se esta instalado o programa: Office ou OpenOffice.",
               mtInformation, {mbOK});
  }
}

void TF_Print_Form5::exportar_pdf(TppReport *ppRelatorio, const QString &caminho) {
  if (!PodeSobrescrever(caminho)) return;
  // Device, file name and dialog setting must be in place before Print starts the output.
  ppRelatorio->SetDeviceType("PDFFile");
  ppRelatorio->SetTextFileName(caminho);
  ppRelatorio->SetShowPrintDialog(false);
  ppRelatorio->Print();
  MessageDlg("Relatório exportado com sucesso", mtInformation, {mbOK});
}

void TF_Print_Form5::exportar_relatorio(TQuery *Q_Registro, TppReport *ppRelatorio, int NumeroTotalColunas) {
  F_RelatorioExportar = CreateForm<TF_RelatorioExportar>(Application);
  // The destructor frees the dialog and clears the global pointer even when ShowModal throws, so
  // no later code finds a dangling F_RelatorioExportar.
  struct Libera {
    ~Libera() {
      F_RelatorioExportar->Free();
      F_RelatorioExportar = nullptr;
    }
  } libera;
  F_RelatorioExportar->Q_Registro = Q_Registro;
  F_RelatorioExportar->ppRelatorio = ppRelatorio;
  F_RelatorioExportar->NumeroTotalColunas = NumeroTotalColunas;
  F_RelatorioExportar->ShowModal();
}

void TF_Print_Form5::AbrePlanilha(const QString &arquivo) {
  // The desktop's spreadsheet program plays Excel's part, LibreOffice OpenOffice's.
  bool aberto = false;
  // An exception counts as not opened, so the second program is still tried; the warning appears
  // only when both ways fail.
  try {
    aberto = ShellOpen(arquivo);
  } catch (const std::exception &) {
    aberto = false;
  }
  if (!aberto) aberto = ExecuteProgram("libreoffice", {"--calc", arquivo}, false);
  if (!aberto)
    Application->MessageBox("Não foi possível iniciar o Microsoft Excel ou o OpenOffice.\r\n"
                            "Verifique se algum destes softwares estão instalado!",
                            ".:: Advertência ::.", MB_OK | MB_ICONWARNING);
}
