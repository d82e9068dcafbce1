#pragma once
// The payment-modality screen opened from a title's "Modalidade Pagamento" page, and what a
// test does on it as the clerk does: the paying bank typed and left, a launch form picked.
#include "TitulosPagarDetalheFixture.h"
#include "U_Titulo_Pagar_Detalhe_Modalidade.h"

#include <QComboBox>

#include <functional>

using TTela = TF_Titulo_Pagar_Detalhe_Modalidade;

class TitulosPagarModalidadeFixture : public TitulosPagarDetalheFixture {
protected:
  // The screen opened by one of the page's buttons of a title; Faz drives it.
  void NaTela(double titulo, TSpeedButton *TF_Titulo_Pagar_Detalhe::*botao, const std::function<void(TTela &)> &Faz) {
    NaPagina(titulo, &TF_Titulo_Pagar_Detalhe::TabSheet4, [&](TF_Titulo_Pagar_Detalhe &d) {
      dialogs.OnModal("F_Titulo_Pagar_Detalhe_Modalidade", [&](TForm &form) {
        auto &f = static_cast<TTela &>(form);
        Faz(f);
        if (f.ModalResult() != mrNone) return;
        // left without saving what was typed
        if (f.DadosAlterados()) dialogs.Answer(mrNo, "Dados alterados. Deseja gravar o registro?");
        f.SetModalResult(mrCancel);
      });
      Clica(d.*botao);
    });
  }
  static TField *Campo(TTela &f, const char *nome) { return f.Detalhe->Q_Titulo_Modalidade->FieldByName(nome); }
  // The paying bank typed and left, as the clerk does.
  static void Banco(TTela &f, int banco) {
    Campo(f, "CODIGO_BANCO_MODALIDADE")->SetAsFloat(banco);
    Application->Invoke(f.DBEdit2, [&f] { f.DBEdit2Exit(f.DBEdit2); });
  }
  // A launch form picked from the bank's list with the mouse.
  static void Forma(TTela &f, int banco, const QString &caption) {
    TTelaBanco *t = f.TelaDoBanco(banco);
    ASSERT_TRUE(t && t->Forma) << banco;
    const int i = t->Forma->Items()->IndexOf(caption);
    ASSERT_GE(i, 0) << caption.toStdString();
    auto *q = qobject_cast<QComboBox *>(t->Forma->Widget());
    q->setCurrentIndex(i);
    emit q->activated(i);
  }
  static void FormaLookup(TTela &f, int banco, const QString &codigo) {
    TTelaBanco *t = f.TelaDoBanco(banco);
    ASSERT_TRUE(t && t->FormaLookup);
    ASSERT_TRUE(f.Q_ModalidadePagFor->Locate("MODALIDADE_PAGAMENTO", codigo)) << codigo.toStdString();
    const int linha = f.Q_ModalidadePagFor->RecNo() - 1;
    Application->Invoke(t->FormaLookup, [t, linha] { t->FormaLookup->Choose(linha); });
  }
  static QStringList AbasVisiveis(TTela &f) {
    QStringList abas;
    for (int i = 0; i < f.PageControl1->PageCount(); ++i)
      if (f.PageControl1->Pages(i)->TabVisible()) abas << f.PageControl1->Pages(i)->Name();
    return abas;
  }
  static QStringList SubAbasVisiveis(TTelaBanco &t) {
    QStringList abas;
    for (auto &[tipo, aba] : t.SubAbas)
      if (aba->TabVisible()) abas << aba->Name();
    return abas;
  }
  QString Fornecedor(const QString &colunas, int codigo) {
    return Committed(QString("select %1 from kovra_mat.fornecedor where codigo_fornecedor = %2").arg(colunas).arg(codigo));
  }
};

