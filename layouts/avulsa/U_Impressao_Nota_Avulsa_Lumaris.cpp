// The Lumaris forms for stand-alone notes, and the main plant's.
#include "U_Impressao_Nota_Avulsa_Lumaris.h"

#include "U_Impressao_Nota_Avulsa.h"
#include "U_KOVRA.h"
#include "U_ContextoImpressao.h"
#include "U_Utils.h"

#include <Dialogs.h>
#include <SysUtils.h>

#include <algorithm>

const char *const M = "###,###,##0.00";

TCampoNota CampoLumaris(int linha, int coluna, const char *campo, TFonteSet fonte, const char *formato, int largura,
                        TAjuste ajuste) {
  return {linha, coluna, campo, formato, largura, ajuste, fonte};
}

TBanda AsteriscosLumaris(int l1, int l2, int l3, int l4, int l5, const std::vector<int> &totais, int transportadora, int frete,
                         int uf) {
  TBanda b;
  for (int l : {l1, l2})
    for (int c : totais) b.push_back(TextoFixo(l, c, "******"));
  for (const TCampoNota &a : {TextoFixo(l3, transportadora, "****************"), TextoFixo(l3, frete, "**"),
                              TextoFixo(l3, 59, "********"), TextoFixo(l3, 75, "********"),
                              TextoFixo(l4, transportadora, "****************"), TextoFixo(l4, 48, "****************"),
                              TextoFixo(l4, uf, "***"), TextoFixo(l4, 75, "*********"), TextoFixo(l5, 10, "***"),
                              TextoFixo(l5, 20, "*****"), TextoFixo(l5, 67, "*******"), TextoFixo(l5, 84, "*******")})
    b.push_back(a);
  return b;
}

TBanda ItemLumaris(TFonteSet f) {
  return {CampoLumaris(0, 51, "CODIGO_SITUACAO_TRIBUTARIA", f),
          CampoLumaris(0, 55, "CODIGO_UNIDADE_MEDIDA", f, "", 3, ajCorta),
          CampoLumaris(0, 57, "QUANTIDADE", f, "00#.###", 7, ajDireita),
          CampoLumaris(0, 65, "PESO", f, "#####.00", 6, ajDireita),
          CampoLumaris(0, 72, "VALOR_UNITARIO", f, "###,##0.00", 8, ajDireita),
          CampoLumaris(0, 83, "VALOR_TOTAL", f, M, 10, ajDireita),
          CampoLumaris(0, 94, "ICMS", f, "#0")};
}

namespace {

const TFormularioLumaris Lumaris = {
    .colunas = 96,
    .transporte = {14, 18, 28, "A TRANSPORTAR....    ", 10, "DE TRANSPORTE .....  "},
    .primeiraLinha = 19,
    .numeracao = numeroReservadoSalto, .seisUltimos = true, .fonteNumero = normal, .linhaNumero = 3,
    .colunaNumero = 86,
    .cabecalho = {{3, 60, "", "", 0, ajTexto, normal, "XX"}, CampoLumaris(11, 2, "NOME_ENTIDADE", normal), CampoLumaris(11, 62, "@DOCUMENTO", normal),
                  CampoLumaris(11, 85, "DATA_EMISSAO", normal), CampoLumaris(13, 2, "ENDERECO_CLIENTE", normal),
                  CampoLumaris(13, 53, "BAIRRO_CLIENTE", normal), CampoLumaris(13, 73, "CEP_CLIENTE", normal),
                  CampoLumaris(13, 85, "DATA_SAIDA", normal), CampoLumaris(15, 2, "CIDADE_CLIENTE", normal),
                  CampoLumaris(15, 38, "FONE_CLIENTE", normal), CampoLumaris(15, 57, "UF_CLIENTE", normal),
                  CampoLumaris(8, 30, "CODIGO_NATUREZA_OPERACAO", normal)},
    .natureza = {8, 2, "", "", 25, ajCorta, normal},
    .inscricao = {15, 62, "", "", 0, ajTexto, normal},
    .fonteItem = comp12,
    .item = ItemLumaris(comp12),
    .totais = {CampoLumaris(41, 8, "BASE_ICMS", normal, M), CampoLumaris(41, 24, "IMPOSTO_ICMS", normal, M),
               {41, 50, "", "", 0, ajTexto, normal, "0,00"}, {41, 70, "", "", 0, ajTexto, normal, "0,00"},
               CampoLumaris(41, 82, "TOTAL_PRODUTOS", normal, M), CampoLumaris(43, 8, "FRETE", normal, M),
               {43, 24, "", "", 0, ajTexto, normal, "0,00"}, CampoLumaris(43, 50, "DESPESAS_ACESSORIAS", normal, M),
               CampoLumaris(43, 70, "VALOR_TOTAL_IPI", normal, M), CampoLumaris(43, 82, "VALOR_TOTAL", normal, M),
               CampoLumaris(46, 2, "RAZAO_SOCIAL_TRANSPORTADORA", normal), CampoLumaris(46, 56, "TIPO_FRETE", normal),
               CampoLumaris(46, 59, "PLACA_VEICULO", normal), CampoLumaris(46, 75, "CGC_TRANSPORTADORA", normal),
               CampoLumaris(48, 2, "ENDERECO_TRANSPORTADORA", normal), CampoLumaris(48, 48, "CIDADE_TRANSPORTADORA", normal, "", 18, ajCorta),
               CampoLumaris(48, 71, "UF_TRANSPORTADORA", normal), CampoLumaris(48, 75, "INSCRICAO_ESTADUAL_TRANSP", normal),
               CampoLumaris(50, 10, "QUANTIDADE_VOLUMES", normal), CampoLumaris(50, 20, "ESPECIE_VOLUMES", normal),
               CampoLumaris(50, 67, "PESO_BRUTO", normal, "###.000"), CampoLumaris(50, 84, "PESO_LIQUIDO", normal, "###.000")},
    .asteriscos = AsteriscosLumaris(41, 43, 46, 48, 50, {8, 24, 50, 70, 82}, 2, 56, 71),
    .adicionais = {53, 1, "", "", 0, ajTexto, comp12},
};

class TLumaris {
public:
  TLumaris(TComponent *C, TRDprint &P, const TFormularioLumaris &L, TQuery &N) : C(C), P(P), L(L), N(N) {}
  void Imprime();

private:
  TComponent *C;
  TRDprint &P;
  const TFormularioLumaris &L;
  TQuery &N;
  QString inscricao;

  // "000000", or the last six digits of a longer number where the form asks so.
  void Numero(int linha, int coluna) {
    const double numero = NumeroNotaAvulsa(N);
    const QString texto = QString::number(qint64(numero));
    if (L.seisUltimos && texto.size() > 6) P.Imp(linha, coluna, texto.right(6));
    else ImprimeCampoNota(P, {linha, coluna, "", "", 0, ajTexto, L.fonteNumero}, linha, FormatFloat("000000", numero));
  }
  void ImprimeCabecalho() {
    ImprimeBandaNotaAvulsa(P, L.cabecalho, N, N);
    Numero(L.linhaNumero, L.colunaNumero);
    ImprimeCampoNota(P, L.natureza, L.natureza.linha,
                     (L.naturezaComCodigo ? N.FieldByName("CODIGO_NATUREZA_OPERACAO")->AsString() + "-" : QString()) +
                         N.FieldByName("DESCRICAO_NATUREZA_OPERACAO")->AsString());
    ImprimeCampoNota(P, L.inscricao, L.inscricao.linha, inscricao);
    if (L.horaServidor) P.Imp(14, 86, TimeToStr(RetornaDataHoraServidor()).left(5));
  }
  void Pecas(const QString &texto, int largura, const TCampoNota &c) {
    int linha = c.linha;
    for (int k = 0; k < 4; ++k)
      if (const QString peca = PecaTexto(JuntaLinhas(texto), largura, k); !peca.isEmpty())
        ImprimeCampoNota(P, c, linha++, peca);
  }
};

void TLumaris::Imprime() {
  inscricao = InscricaoFormatada(N);
  const QVariant nota = N.FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat();
  std::unique_ptr<TQuery> i(ConsultaNotaAvulsa(
      C,
      " SELECT CODIGO_PRODUTO, DESCRICAO, DECODE(CODIGO_UNIDADE_MEDIDA,'0',0,QUANTIDADE) QUANTIDADE, PESO,\n"
      "        (CASE WHEN (CODIGO_UNIDADE_MEDIDA <> '0') THEN VALOR_UNITARIO ELSE 0 END) VALOR_UNITARIO,\n"
      "        VALOR_TOTAL, INSS, IRRF, IPI, ICMS, CODIGO_SITUACAO_TRIBUTARIA, CODIGO_UNIDADE_MEDIDA\n"
      "   FROM KOVRA_MAT.ITEM_NOTA_SERVICO\n"
      "  WHERE SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA\n"
      "  ORDER BY SEQUENCIAL_ITEM_NOTA_SERVICO",
      "SEQ_NOTA", nota));
  const auto descricao = [&] { return JuntaLinhas(RemoveCaracteresEspeciais(i->FieldByName("DESCRICAO")->AsString())); };
  int linhas = 0, todas = 0;
  for (; !i->Eof(); i->Next()) {
    ++linhas;
    todas += 1 + std::min(4, int(std::max<qsizetype>(0, descricao().size() - 1) / 40));
  }
  i->First();
  ImprimeCabecalho();
  TQuebraPaginaA q(
      P, L.transporte, linhas, todas, L.primeiraLinha,
      [&] {
        ImprimeBandaNotaAvulsa(P, L.asteriscos, N, N);
        Numero(L.linhaPe, 86);
      },
      [&] { ImprimeCabecalho(); });
  const TCampoNota peca = {0, 7, "", "", 0, ajTexto, L.fonteItem};
  for (; !i->Eof(); i->Next()) {
    ++q.folha;
    if (!i->FieldByName("CODIGO_PRODUTO")->IsNull())
      ImprimeCampoNota(P, {0, 1, "", "", 0, ajTexto, L.fonteItem}, q.linha,
                       CompletaEspacosEsquerda(FormatFloat("#####", i->FieldByName("CODIGO_PRODUTO")->AsFloat()), 5));
    ImprimeBandaNotaAvulsa(P, L.item, N, *i, q.linha);
    q.total += i->FieldByName("VALOR_TOTAL")->AsFloat();
    const QString texto = descricao();
    ImprimeCampoNota(P, peca, q.linha, texto.left(40));
    for (int k = 1; k < 5 && texto.size() > 40 * k; ++k) {
      ++q.folha;
      q.totalLinhas += 1;
      q.VerificaQuebraPagina();
      ImprimeCampoNota(P, peca, q.linha, PecaTexto(texto, 40, k));
    }
    q.VerificaQuebraPagina();
  }
  Pecas(N.FieldByName("OBSERVACOES_CORPO")->AsString(), 90, {L.linhaObservacao, 7, ""});
  ImprimeBandaNotaAvulsa(P, L.totais, N, N);
  if (!N.FieldByName("OBSERVACOES_ADICIONAIS")->IsNull()) Pecas(N.FieldByName("OBSERVACOES_ADICIONAIS")->AsString(), 42, L.adicionais);
  Numero(L.linhaPe, 86);
  MarcaNotaAvulsa(C, N);
}

}  // namespace

void ImprimeFormularioLumaris(TComponent *Chamador, TRDprint *RDprint, const TFormularioLumaris &L) {
  if (!Componente<TPrintDialog>(ListaNotaAvulsaAberta(), "PrintDialog1")->Execute()) return;
  TRDprint &P = *RDprint;
  P.SetTamanhoQteLinhas(66);
  P.SetTamanhoQteColunas(L.colunas);
  P.SetFonteTamanhoPadrao(S12cpp);
  ExecutaNotasAvulsas(Chamador, P, false, [&](TQuery &N) { TLumaris(Chamador, P, L, N).Imprime(); },
                      SqlNotasAvulsas(L.colunasNota), L.numeracao);
}

void impressao_nota_avulsa_lumaris(TComponent *Chamador, TRDprint *RDprint) { ImprimeFormularioLumaris(Chamador, RDprint, Lumaris); }
