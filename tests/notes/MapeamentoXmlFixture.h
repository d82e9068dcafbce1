#pragma once
// What the tests of the mapping screens share: the incoming-invoice browser the hand-over needs,
// over the tax authority's stand-in, and the invoice and its items as the save committed them.
#include "NativoAutoridade.h"
#include "TelaFixture.h"
#include "U_Nota_Entrada_Novo.h"

class MapeamentoXmlFixture : public NativoAutoridadeSobre<TelaFixture> {
protected:
  void SetUp() override {
    NativoAutoridadeSobre<TelaFixture>::SetUp();
    browser = CreateForm<TF_Nota_Entrada_Novo>(nullptr);
    browser->FormShow(browser);
  }
  void TearDown() override {
    delete browser;
    NativoAutoridadeSobre<TelaFixture>::TearDown();
  }
  // Columns of the invoice with the key, and of its items by material, joined with "|".
  QString Nota(const QString &chave, const QString &colunas) {
    return Committed("select concat_ws('|', " + colunas + ") from kovra_mat.nota_entrada where chave_acesso_nfe = '" +
                     chave + "'");
  }
  QString Itens(const QString &chave, const QString &colunas) {
    return Committed("select string_agg(concat_ws('|', " + colunas + "), ',' order by i.codigo_material) from "
                     "kovra_mat.item_entrada i join kovra_mat.nota_entrada n on n.sequencial_nota_entrada = "
                     "i.sequencial_nota_entrada where n.chave_acesso_nfe = '" + chave + "'");
  }

  TF_Nota_Entrada_Novo *browser = nullptr;
};
