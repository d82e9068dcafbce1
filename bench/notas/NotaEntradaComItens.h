#pragma once
// Note 6101 of the demo with items more of one material, entered yesterday, and the browser
// opened on it with its header ready: what the incoming-invoice benchmarks work on.
#include "TestDatabase.h"
#include "U_Nota_Entrada_Detalhe_Novo.h"
#include "U_Nota_Entrada_Novo.h"

#include "InstrucoesGravadas.h"
#include "U_Datamodule_Library.h"

#include <Dialogs.h>
#include <Forms.h>

#include <libpq-fe.h>

inline void AcrescentaItens(TestDatabase &Db, int Itens, int Nota) {
  Db.Exec(QString("update kovra_mat.nota_entrada set data_entrada = current_date - 1, total_produtos = 1000 + %1 "
                  "where sequencial_nota_entrada = %2;"
                  "insert into kovra_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, "
                  "codigo_almoxarifado, quantidade, quantidade_und, quantidade_conversao, unidade_entrada, valor_total, "
                  "valor_mercadoria, valor_unitario_item, codigo_natureza_operacao, codigo_situacao_tributaria, icms, "
                  "situacao_tributaria_ipi, situacao_tributaria_pis, codigo_base_credito, codigo_tipo_credito) "
                  "select 700000 + g, %2, 102, 91001, 1, 1, 1, 'KG', 1, 1, 1, 1102, '000', 12, '03', '70', 0, 0 "
                  "from generate_series(1, %1) g; analyze")
              .arg(Itens)
              .arg(Nota));
}

inline TF_Nota_Entrada_Novo *NaNota(int Nota) {
  auto *f = CreateForm<TF_Nota_Entrada_Novo>(Application);
  f->Show();
  f->Q_Nota_Entrada->Locate("SEQUENCIAL_NOTA_ENTRADA", Nota);
  f->Detalhe->MainTable = f->Q_Nota_Entrada;
  f->Q_Nota_Entrada->Edit();
  f->Detalhe->FormShow(f->Detalhe);
  return f;
}

// The statements of one run of a flow on the note, recorded after a first run has warmed the
// caches, and prepared on the host's connection to be sent alone.
inline void GravaFluxo(TInstrucoesGravadas &Gravadas, PGconn *Host, int Nota, void (*Fluxo)(TF_Nota_Entrada_Novo *)) {
  TScriptedDialogs dialogs;
  TF_Nota_Entrada_Novo *f = NaNota(Nota);
  Fluxo(f);
  Gravadas.Grava(DataModule_Library->Database1);
  Fluxo(f);
  TInstrucoesGravadas::Para(DataModule_Library->Database1);
  Gravadas.Prepara(Host);
  f->Q_Nota_Entrada->Cancel();
  delete f;
}
