#pragma once
// A stand-alone note for the certificate and guide benches: of company 1, its own edible
// products Nota + 1 to Nota + Itens (one line of 2 boxes and 25 kg each), closed and authorised
// as the demo's notes, which issues it; and its print dialog on its defaults.
#include "TestDatabase.h"
#include "U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

#include <ExtCtrls.h>
#include <Forms.h>

inline void CriaNotaAvulsa(TestDatabase &Base, int Nota, int Itens) {
  Base.Exec(QString("insert into kovra_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida, "
                    "descricao_certificado, especie_volume, comestivel) "
                    "select %1 + n, to_char(%1 + n), 'CORTE ' || n, 'KG', 'CORTE CONGELADO ' || lpad(n::text, 4, '0'), "
                    "'CAIXAS', 1 from generate_series(1, %2) n;"
                    "insert into kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie, "
                    "data_emissao, data_saida, codigo_cliente, situacao, origem, sequencial_categoria_pedido, valor_total, "
                    "total_produtos, peso_liquido, peso_bruto, tipo_frete, frete, marca, uf, codigo_indice) values (%1, 1, %1, '1', "
                    "'NFe', current_date - 65, current_date - 65, 1002, NULL, 'M', 90001, 0, 0, 0, 0, 'C', 0, 'FRIGOVALE', 'GO', 1);"
                    "insert into kovra_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, quantidade, "
                    "peso, descricao, valor_unitario, valor_total, codigo_natureza_operacao, codigo_produto, "
                    "codigo_unidade_medida, codigo_ncm, codigo_situacao_tributaria, situacao_tributaria_pis, "
                    "situacao_tributaria_cofins, situacao_tributaria_ipi, tipo) select %1 + i, %1, 2, 25, 'CORTE ' || i, "
                    "18, 36, 5101, %1 + i, 'KG', '02023000', '041', '07', '07', '53', 'P' from generate_series(1, %2) i;"
                    "select kovra_fis.\"pkg_tributacao_saida.gera_tributacao_nota_avulsa\"(%1);"
                    "update kovra_mat.nota_saida set situacao = 'G' where sequencial_nota_saida = %1;"
                    "update kovra_nfe.nota_fiscal set situacao = 'A', numero_protocolo = '152000000' || %1, "
                    "data_autorizacao = oracle.sysdate() where sequencial_nota = %1 and origem = 'A';"
                    "analyze")
                .arg(Nota)
                .arg(Itens));
}

// Tipo 0 the guide, 1 the certificate, through the export named.
inline TF_Rel_Nota_Avulsa_Certificado_Inspecao *DialogoDaNota(double Nota, int Tipo, const char *Layout) {
  auto *d = CreateForm<TF_Rel_Nota_Avulsa_Certificado_Inspecao>(Application);
  d->DefineDocumento(Nota, "RIO VERDE - GO", "FRIGORIFICO VALE DO RIO VERDE LTDA");
  d->FormShow(d);
  d->rgTipoDocumento->SetItemIndex(Tipo);
  d->LayoutChamado = Layout;
  return d;
}
