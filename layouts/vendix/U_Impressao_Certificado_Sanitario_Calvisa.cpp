// Calvisa's sanitary certificate: a report of its own, one certificate per note on Lumaris'
// sheet, the observation inside the item area under a row of asterisks, voided with "X".
#include "LayoutsVendix.h"
#include "U_CertificadoInspecao.h"
#include "U_CertificadoInspecaoRotinas.h"
#include "U_Impressao_Certificado_Sanitario_Lumaris.h"
#include "U_KOVRA.h"
#include "U_Utils.h"

#include <DBTables.h>
#include <RDprint.h>
#include <StdCtrls.h>
#include <SysUtils.h>
#include <cxEdits.h>

#include <cmath>

namespace LayoutsVendix {
namespace {

const char *const SqlRelatorio[] = {
    " SELECT TMP.*",
    "      , DECODE(CONSIGNATARIO_INI, CONSIGNATARIO_FIM, CONSIGNATARIO_INI, 'DIVERSOS') CONSIGNATARIO",
    "      , DECODE(DESTINO_INI, DESTINO_FIM, DESTINO_INI, 'DIVERSOS') DESTINO",
    "      , DECODE(ENDERECO_DESTINO_INI, ENDERECO_DESTINO_FIM, ENDERECO_DESTINO_INI, 'DIVERSOS') ENDERECO_DESTINO",
    "      , COUNT(1) OVER(PARTITION BY NOTAS) QTDE_ITEM_NOTA",
    " FROM (",
    "       SELECT",
    "              DECODE(C.DESCRICAO,NULL,NVL(PROD.DESCRICAO_CERTIFICADO,PROD.DESCRICAO_FATURAMENTO), C.DESCRICAO) DESCRICAO",
    "            , PROD.ESPECIE_VOLUME NATUREZA_VOLUME",
    "            , EMPRESA.CIDADE||' - '||EMPRESA.UF PONTO_EMBARQUE",
    "            , EMPRESA.CIDADE",
    "            , EMPRESA.ENDERECO||' '||EMPRESA.NUMERO ENDERECO_ORIGEM",
    "            , EMPRESA.RAZAO_SOCIAL REMETENTE",
    "            , MAX(NVL(NOTA.MARCA, ' ')) MARCA",
    "            , MIN(CLIENTE.RAZAO_SOCIAL) CONSIGNATARIO_INI",
    "            , MAX(CLIENTE.RAZAO_SOCIAL) CONSIGNATARIO_FIM",
    "            , EMPRESA.ESTABELECIMENTO_ORIGEM",
    "            , EMPRESA.RAZAO_SOCIAL EMBARCADOR",
    "            , SUBSTR(KOVRA_FRO.DESCRICAO_EQUIPAMENTO(ROMANEIO.CODIGO_VEICULO),1,100)||' PLACA: '||ROMANEIO.PLACA_VEICULO MEIO_TRANSPORTE",
    "            , ROMANEIO.PLACA_VEICULO",
    "            , MIN(CLIENTE.CIDADE||' - '||CLIENTE.UF) DESTINO_INI",
    "            , MAX(CLIENTE.CIDADE||' - '||CLIENTE.UF) DESTINO_FIM",
    "            , MIN(CLIENTE.ENDERECO||' '||CLIENTE.NUMERO) ENDERECO_DESTINO_INI",
    "            , MAX(CLIENTE.ENDERECO||' '||CLIENTE.NUMERO) ENDERECO_DESTINO_FIM",
    "            , TO_CHAR(ROMANEIO.DATA_SAIDA, 'HH24:MI') HORA_LACRE",
    "            , ROMANEIO.NUMERO_LACRE",
    "            , NOTA.NOTA_SAIDA NOTAS",
    "            , DECODE(NVL(C.QUANTIDADE,0), 0, SUM(ITEM.QUANTIDADE), SUM(ITEM.QUANTIDADE) * NVL(C.QUANTIDADE,0)) QUANTIDADE",
    "            , DECODE(SUM(ITEM.PESO),0,0,DECODE(NVL(C.PERCENTUAL,0),0, SUM(ITEM.PESO), (SUM(ITEM.PESO) * NVL(C.PERCENTUAL,0))/100)) PESO",
    "            , COUNT(*) OVER() QUANTIDADE_TOTAL",
    "            , SUM(DECODE(SUM(ITEM.PESO),0,0,DECODE(NVL(C.PERCENTUAL,0),0, SUM(ITEM.PESO), (SUM(ITEM.PESO) * NVL(C.PERCENTUAL,0))/100))) OVER() PESO_TOTAL",
    "            , NOTA.DATA_EMISSAO",
    "            , PROD.SIF",
    "            , PROD.CODIGO_PRODUTO",
    "            , PED.SEQUENCIAL_PEDIDO",
    "            , PED.OBSERVACAO_CERTIFICADO ",
    "         FROM KOVRA_MAT.NOTA_SAIDA NOTA",
    "            , KOVRA_FIN.CLIENTE",
    "            , KOVRA_FIS.EMPRESA",
    "            , KOVRA_VEN.ROMANEIO",
    "            , KOVRA_VEN.ITEM_SAIDA_PRODUTO ITEM",
    "            , KOVRA_VEN.PRODUTO PROD",
    "            , KOVRA_VEN.PEDIDO PED",
    "            , KOVRA_VEN.COMPOSICAO_CERTIFICADO C",
    "        WHERE NOTA.CODIGO_CLIENTE = CLIENTE.CODIGO_CLIENTE",
    "          AND NOTA.CODIGO_EMPRESA = EMPRESA.CODIGO_EMPRESA",
    "          AND NOTA.SEQUENCIAL_ROMANEIO = ROMANEIO.SEQUENCIAL_ROMANEIO",
    "          AND NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA",
    "          AND NOTA.SEQUENCIAL_PEDIDO = PED.SEQUENCIAL_PEDIDO",
    "          AND ITEM.SEQUENCIAL_PRODUTO = PROD.SEQUENCIAL_PRODUTO",
    "          AND PED.SEQUENCIAL_ROMANEIO = ROMANEIO.SEQUENCIAL_ROMANEIO",
    "          AND ITEM.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO(+)",
    "          AND PED.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE=0)",
    "          AND (NOTA.SITUACAO = 'G' OR NOTA.SITUACAO = 'I')",
    "        GROUP BY PROD.DESCRICAO_CERTIFICADO",
    "               , PROD.DESCRICAO_FATURAMENTO",
    "               , PROD.ESPECIE_VOLUME",
    "               , PROD.CODIGO_PRODUTO",
    "               , EMPRESA.CIDADE||' - '||EMPRESA.UF",
    "               , EMPRESA.CIDADE",
    "               , EMPRESA.ENDERECO||' ' ||EMPRESA.NUMERO",
    "               , EMPRESA.RAZAO_SOCIAL",
    "               , EMPRESA.ESTABELECIMENTO_ORIGEM",
    "               , EMPRESA.RAZAO_SOCIAL",
    "               , ROMANEIO.NUMERO_LACRE",
    "               , ROMANEIO.DATA_SAIDA",
    "               , ROMANEIO.CODIGO_VEICULO",
    "               , ROMANEIO.PLACA_VEICULO",
    "               , NOTA.DATA_EMISSAO",
    "               , NOTA.NOTA_SAIDA",
    "               , PED.SEQUENCIAL_PEDIDO",
    "               , PED.OBSERVACAO_CERTIFICADO ",
    "               , PROD.SIF",
    "               , C.QUANTIDADE",
    "               , C.PERCENTUAL",
    "               , C.DESCRICAO",
    "       ) TMP",
    " ORDER BY NOTAS, CODIGO_PRODUTO",
};

constexpr int PrimeiraLinha = 11, LinhasItens = 12, Largura = 126;

class TCertificadoCalvisa {
public:
  explicit TCertificadoCalvisa(TF_CertificadoInspecao &F) : f(F), r(F.Q_Relatorio), p(F.RDprint2) {}

  void Imprime() {
    r->SQL()->Clear();
    for (const char *linha : SqlRelatorio) r->SQL()->Add(linha);
    r->Open();
    observacao = Observacao();
    linhasObservacao = Texto().isEmpty() ? 0 : int(std::ceil(observacao.size() / double(Largura)));
    r->First();
    valores["@CONSIGNATARIO"] = Trim(f.edit_consignatario->Text()).isEmpty() ? r->FieldByName("CONSIGNATARIO")->AsString()
                                                                            : f.edit_consignatario->Text();
    if (!RemetenteSorvanha(f, valores)) {
      valores["@REMETENTE"] = DigitadoOu(f.edit_remetente, "REMETENTE");
      valores["@EMBARCADOR"] = DigitadoOu(f.edit_embarcador, "EMBARCADOR");
    }
    data = f.edit_data_emissao->Date() > QDate(1899, 12, 30) ? f.edit_data_emissao->Date()
                                                             : DateTimeToQDateTime(RetornaDataHoraServidor()).date();
    double nota = r->FieldByName("NOTAS")->AsFloat();
    int itensNota = 0;
    while (!r->Eof()) {
      if (r->FieldByName("NOTAS")->AsFloat() != nota) {
        Fecha(FloatToStr(nota));
        linha = PrimeiraLinha;
        itensNota = 0;
        p->Novapagina();
        peso = quantidade = 0;
        nota = r->FieldByName("NOTAS")->AsFloat();
      }
      if (Cheia()) Quebra();
      ImprimeTabela(f, ItemLumaris, {}, linha, p);
      ++itensNota;
      quantidade += r->FieldByName("QUANTIDADE")->AsFloat();
      peso += r->FieldByName("PESO")->AsFloat();
      ++linha;
      if (linhasObservacao > 0 && (linha - PrimeiraLinha == LinhasItens - linhasObservacao ||
                                   r->FieldByName("QTDE_ITEM_NOTA")->AsInteger() == itensNota)) {
        ImprimeObservacao();
        observacao = Observacao();
      }
      r->Next();
    }
    if (Texto().isEmpty() && linha - PrimeiraLinha < LinhasItens && linha != PrimeiraLinha)
      p->ImpF(linha++, 9, ReplicaCaractere('*', Largura), comp17);
    Fecha(r->FieldByName("NOTAS")->AsString());
  }

private:
  QString DigitadoOu(TEdit *Edit, const char *Campo) const {
    return Trim(Edit->Text()).isEmpty() ? r->FieldByName(Campo)->AsString() : Edit->Text();
  }
  QString Texto() const { return Trim(f.Memo1->Text() + " " + r->FieldByName("OBSERVACAO_CERTIFICADO")->AsString()); }
  QString Observacao() const { return ReplicaCaractere('*', Largura) + "Obs:" + Texto(); }
  bool Cheia() const { return linha - PrimeiraLinha == LinhasItens; }
  void Quebra() {
    Fecha(r->FieldByName("NOTAS")->AsString());
    p->ImpF(linha, 124, "CONTINUA...", comp17);
    linha = PrimeiraLinha;
    p->Novapagina();
    peso = quantidade = 0;
  }
  // The observation and "X" rows down to the item area's end; what does not fit goes on over
  // a further sheet, never below it.
  void ImprimeObservacao() {
    while (observacao.size() > 1 || linha - PrimeiraLinha < LinhasItens) {
      if (Cheia()) Quebra();
      if (observacao.size() < Largura) observacao += ReplicaCaractere('X', Largura - int(observacao.size()));
      p->ImpF(linha++, 9, RemoveQuebraLinha(f, Trim(observacao.left(Largura))), comp17);
      observacao.remove(0, Largura);
    }
  }
  void Fecha(const QString &Notas) {
    ValoresFechoLumaris(f, valores, Notas, peso, quantidade, data);
    ImprimeTabela(f, FechoLumaris(rlFixo, 97), valores, 0, p);
  }

  TF_CertificadoInspecao &f;
  TQuery *r;
  TRDprint *p;
  TValores valores;
  QString observacao;
  QDate data;
  int linhasObservacao = 0, linha = PrimeiraLinha;
  double peso = 0, quantidade = 0;
};

}  // namespace

void impressao_certificado_sanitario_calvisa(TF_CertificadoInspecao **F) { TCertificadoCalvisa(**F).Imprime(); }

}  // namespace LayoutsVendix
