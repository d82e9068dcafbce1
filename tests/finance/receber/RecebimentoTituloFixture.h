#pragma once
// The settlement screen shown on the demo titles, and the clerk's gestures on it.
#include "TelaFixture.h"
#include "U_Recebimento_Titulo.h"
#include "U_Recebimento_Titulo_Banco_Detalhe.h"

#include <SysUtils.h>

const char *const TipoAVista = "36750", *const TipoFolha = "36751", *const TipoBanco = "36753",
                 *const TipoConversao = "36755";

class RecebimentoTituloTest : public TelaFixture {
protected:
  void TearDown() override {
    if (tela) tela->Free();
    tela = nullptr;
    TelaFixture::TearDown();
  }
  TF_Recebimento_Titulo &Tela() {
    tela = CreateForm<TF_Recebimento_Titulo>(Application);
    tela->Show();
    return *tela;
  }
  // The goods-return wizard's way in: its transaction open, the customer's titles of every local.
  void TelaDevolucao(const QString &cliente = "1002") {
    Database1()->StartTransaction();
    tela = CreateForm<TF_Recebimento_Titulo>(Application);
    tela->devolucao = true;
    tela->sql_titulo_aberto_devolucao = QString(tela->sql_anterior_titulo)
                                            .replace("V.CODIGO_EMPRESA_LOCAL = :LOCAL",
                                                     "V.CODIGO_EMPRESA_LOCAL = decode(:LOCAL, 0, V.CODIGO_EMPRESA_LOCAL, :LOCAL)");
    tela->ComboBox1->SetItemIndex(2);
    tela->ComboBox1Change(tela->ComboBox1);
    tela->Edit2->SetText(cliente);
    tela->Show();
  }
  void Faz(const std::function<void()> &acao) { Application->Invoke(tela, acao); }
  // Keys typed one after the other in mode "Chave", as the clerk gathers them.
  void Chaves(std::initializer_list<int> chaves) {
    for (int c : chaves) {
      tela->Edit1->SetText(QString::number(c));
      Faz([this] { tela->PesquisaChave(tela->Edit1); });
    }
  }
  void Tipo(const QString &codigo) {
    tela->Edit3->SetText(codigo);
    Faz([this] { tela->Edit3Exit(tela->Edit3); });
  }
  void BaseEm(int dias) {
    tela->DataBase->SetText(CurrentDate().addDays(dias).toString("dd/MM/yyyy"));
    Faz([this] { tela->DataBaseExit(tela->DataBase); });
  }
  void VaiPara(int chave) {
    ASSERT_TRUE(tela->Q_Titulo_Aberto->Locate("SEQUENCIAL_TITULO_RECEBER", chave));
  }
  void Marca(int chave) {
    VaiPara(chave);
    tela->DBGrid3->SelectedRows()->SetCurrentRowSelected(true);
  }
  // The one-title detail shown by "&Baixar", driven by a step that ends it.
  void Baixa(const std::function<void(TF_Recebimento_Titulo_Banco_Detalhe &)> &passo) {
    dialogs.OnModal("F_Recebimento_Titulo_Banco_Detalhe", [&](TForm &f) {
      passo(static_cast<TF_Recebimento_Titulo_Banco_Detalhe &>(f));
      if (f.ModalResult() == mrNone) f.Close();
    });
    Clica(tela->b_baixar);
  }
  // The settled list from `dias` days ago to today.
  void Liquidados(int dias) {
    tela->PageControl1->SetActivePage(tela->TabSheet2);
    tela->ZoruzoDateTimeEdit1->SetText(CurrentDate().addDays(-dias).toString("dd/MM/yyyy"));
    tela->ZoruzoDateTimeEdit2->SetText(CurrentDate().toString("dd/MM/yyyy"));
    tela->PageControl1Change(tela->PageControl1);
  }
  QString Aberto(int chave) {
    return Committed(QString("select count(*) from kovra_fin.v_titulo_receber_aberto where sequencial_titulo_receber = %1")
                         .arg(chave));
  }
  static QString Valor(TDataSet *d, const char *campo) { return QString::number(d->FieldByName(campo)->AsFloat(), 'f', 2); }

  TF_Recebimento_Titulo *tela = nullptr;
};
