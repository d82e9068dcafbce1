// Corvelo's stand-alone notes as a raw text file for the printer port.
#include "U_Impressao_Nota_Avulsa_Corvelo.h"

#include "OwnTransaction.h"
#include "U_Datamodule_Library.h"
#include "U_ImpressaoNotaSaida.h"
#include "U_Impressao_Nota_Avulsa.h"
#include "U_KOVRA.h"
#include "U_Utils.h"

#include <SysUtils.h>
#include <TextFile.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

const QString Esc = QString(QChar(27));
const QString EscDc2 = Esc + QChar(18);
const int LinhasArea = 12;  // item-area lines of a sheet
const int FimArea = 30;     // the last sheet's items padded to this line, its totals below

// Customer block and observation of the note; no rural property, no foreign customer's text.
const char *const SqlNotas =
    "SELECT NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA.NOTA_SAIDA, NOTA_SAIDA.SERIE, NOTA_SAIDA.ESPECIE,\n"
    "       NOTA_SAIDA.DATA_SAIDA, NOTA_SAIDA.DATA_EMISSAO, NOTA_SAIDA.TOTAL_PRODUTOS, NOTA_SAIDA.VALOR_TOTAL,\n"
    "       NOTA_SAIDA.DESCONTO, NOTA_SAIDA.FRETE, NOTA_SAIDA.QUANTIDADE_VOLUMES, NOTA_SAIDA.ESPECIE_VOLUMES,\n"
    "       NOTA_SAIDA.PESO_BRUTO, NOTA_SAIDA.PESO_LIQUIDO, NOTA_SAIDA.SITUACAO, NOTA_SAIDA.CODIGO_EMPRESA,\n"
    "       DECODE(NOTA_SAIDA.TIPO_FRETE, 'C','1','2') TIPO_FRETE, CLIENTE.TIPO_PESSOA, CLIENTE.CGC CGC_CLIENTE,\n"
    "       CLIENTE.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, CLIENTE.ENDERECO ||' '|| CLIENTE.NUMERO ENDERECO_CLIENTE,\n"
    "       CLIENTE.BAIRRO BAIRRO_CLIENTE, CLIENTE.CEP CEP_CLIENTE, CLIENTE.CIDADE CIDADE_CLIENTE, CLIENTE.UF UF_CLIENTE,\n"
    "       CLIENTE.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_CLIENTE, CLIENTE.CEP_COBRANCA, CLIENTE.CIDADE_COBRANCA,\n"
    "       CLIENTE.ENDERECO_COBRANCA, CLIENTE.BAIRRO_COBRANCA, CLIENTE.UF_COBRANCA,\n"
    "       NOTA_SAIDA.OBSERVACOES_CORPO OBSERVACAO_NOTA,\n"
    "       (CASE WHEN (TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA IS NULL) THEN 'O PROPRIO'\n"
    "             ELSE TRANSPORTADORA.RAZAO_SOCIAL END) RAZAO_SOCIAL_TRANSPORTADORA,\n"
    "       TRANSPORTADORA.ENDERECO ENDERECO_TRANSPORTADORA, TRANSPORTADORA.CIDADE CIDADE_TRANSPORTADORA,\n"
    "       TRANSPORTADORA.UF UF_TRANSPORTADORA, TRANSPORTADORA.CGC CGC_TRANSPORTADORA,\n"
    "       KOVRA_VEN.CODIGO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) CODIGO_NATUREZA_OPERACAO,\n"
    "       KOVRA_VEN.DESCRICAO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) DESCRICAO_NATUREZA_OPERACAO,\n"
    "       KOVRA_FIS.ALIQUOTA_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) ALIQUOTA_ICMS,\n"
    "       KOVRA_FIS.BASE_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS,\n"
    "       KOVRA_FIS.VALOR_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS,\n"
    "       KOVRA_FIS.VALOR_IPI(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) VALOR_TOTAL_IPI\n"
    "  FROM KOVRA_MAT.NOTA_SAIDA, KOVRA_FIN.CLIENTE, KOVRA_VEN.TRANSPORTADORA, KOVRA_FIN.TIPO_CLIENTE\n"
    " WHERE CLIENTE.CODIGO_CLIENTE =  NOTA_SAIDA.CODIGO_CLIENTE\n"
    "   AND TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA (+) = NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA\n"
    "   AND CLIENTE.SEQUENCIAL_TIPO_CLIENTE = TIPO_CLIENTE.SEQUENCIAL_TIPO_CLIENTE (+)\n"
    "   AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 0)\n"
    "   AND NOTA_SAIDA.ORIGEM = 'M'\n"
    " ORDER BY NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA";

// Items, discounts, and the titles by due date and value (one row for titles alike): items
// first, then discounts, then installments, so that a sheet reads as the form expects.
const char *const SqlDetalhe =
    "SELECT 'I' TIPO, 1 ORDEM, NS.SEQUENCIAL_ITEM_NOTA_SERVICO CHAVE, NS.DESCRICAO,\n"
    "       NS.QUANTIDADE, NS.VALOR_UNITARIO, NS.VALOR_TOTAL, NS.INSS, NS.IRRF, NS.IPI, NS.ICMS,\n"
    "       0 PERCENTUAL_DESCONTO, NS.IPI_VALOR VALOR_IPI\n"
    "  FROM KOVRA_MAT.ITEM_NOTA_SERVICO NS\n"
    " WHERE NS.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA\n"
    "UNION ALL\n"
    "SELECT 'D', 2, D.ID_NOTA_SAIDA_DESCONTO,\n"
    "       DECODE(D.TIPO, 'PR','DESCONTO PROMOCIONAL', 'ES','(#) DESCONTO ESPECIAL', 'CO','DESCONTO CONCEDIDO',\n"
    "              'TR','DESCONTO PROMOCIONAL **', ''),\n"
    "       0, D.PERCENTUAL, D.VALOR, 0, 0, 0, 0, D.PERCENTUAL, 0\n"
    "  FROM KOVRA_MAT.NOTA_SAIDA_DESCONTO D\n"
    " WHERE D.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA\n"
    "UNION ALL\n"
    "SELECT 'T', 3, NVL(TO_NUMBER(TO_CHAR(T.DATA_VENCIMENTO,'YYYYMMDD')),99999999),\n"
    "       NVL(TO_CHAR(T.DATA_VENCIMENTO,'DD/MM/YYYY'),'C/APRES'),\n"
    "       0, NVL(T.VALOR,0), 0, 0, 0, 0, 0, 0, 0\n"
    "  FROM KOVRA_FIN.TITULO_RECEBER T\n"
    " WHERE T.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA\n"
    " GROUP BY T.DATA_VENCIMENTO, T.VALOR\n"
    " ORDER BY 2, 3, 6";

QString B(int n) { return GeraEspacos(n); }
QString R(const QString &texto, int n) { return CompletaEspacosEsquerda(texto, n); }
QString L(const QString &texto, int n) { return CompletaEspacosDireita(texto, n); }

struct TLinhaCorvelo {
  QChar tipo;  // 'I', 'D', 'T', or 'V' for the installments' heading
  QString descricao;
  double quantidade = 0, unitario = 0, total = 0;
};

class TCorvelo {
public:
  TCorvelo(QFile &F, TDataSet &N, double Numero) : F(F), N(N), numero(Numero) {}
  void Imprime(const std::vector<TLinhaCorvelo> &Linhas);

private:
  QFile &F;
  TDataSet &N;
  double numero;

  void PulaLinhas(int n) {
    for (int i = 0; i < n; ++i) Writeln(F);
  }
  QString Campo(const char *nome) { return N.FieldByName(nome)->AsString(); }
  // A sheet's 16 header lines; a continued sheet puts the postal code further right.
  void Cabecalho(bool continuacao) {
    Writeln(F, Esc + "0");
    Writeln(F, Esc + "2");
    Writeln(F, Esc + "G");
    Writeln(F, EscDc2 + B(69) + R(FormatFloat("#######0", numero), 8));
    Writeln(F, Esc + "H");
    Writeln(F);
    Writeln(F, B(60) + L(Campo("CODIGO_NATUREZA_OPERACAO"), 7));
    Writeln(F, B(60) + Campo("DATA_EMISSAO"));
    PulaLinhas(2);
    Writeln(F, B(8) + L(Campo("RAZAO_SOCIAL_CLIENTE"), 44) + B(continuacao ? 13 : 4) + Campo("CEP_CLIENTE"));
    Writeln(F, B(8) + L(Campo("ENDERECO_CLIENTE"), 35) + B(13) + L(Campo("BAIRRO_CLIENTE"), 17));
    Writeln(F, B(8) + L(Campo("CIDADE_CLIENTE"), 27) + B(21) + Campo("UF_CLIENTE"));
    // a CNPJ for "J", any other kind (a foreign customer's too) a CPF
    Writeln(F, B(8) + L(DocumentoCortado(Campo("TIPO_PESSOA"), Campo("CGC_CLIENTE")), 23) + B(24) +
                   L(Campo("INSCRICAO_ESTADUAL_CLIENTE"), 16));
    PulaLinhas(2);
  }
  QString Linha(const TLinhaCorvelo &l) {
    switch (l.tipo.unicode()) {
    case 'I':
      return B(1) + R(FormatFloat("#,###,##0", l.quantidade), 8) + B(1) + L(l.descricao, 38) + B(1) +
             R(FormatFloat("##,###,##0.0000", l.unitario), 9) + B(2) + R(FormatFloat("#,###,##0.00", l.total), 10);
    case 'D':
      return B(2) + L(l.descricao + " (" + R(FormatFloat("##0.00%", l.unitario), 7) + " )", 40) + B(16) +
             R(FormatFloat("##,###,##0.00", l.total), 12);
    case 'V':
      return B(12) + "VENCIMENTO(s):";
    default:
      return B(13) + l.descricao + "  -  " + R(FormatFloat("##,###,##0.00", l.unitario), 12);
    }
  }
};

void TCorvelo::Imprime(const std::vector<TLinhaCorvelo> &Linhas) {
  // Every line of the item area counts, the installments' heading too, so that a sheet never
  // holds more than its twelve lines.
  int folhasRestantes = int(std::ceil(double(Linhas.size()) / LinhasArea));
  int naFolha = 0;      // lines of the item area on this sheet, the carry lines included
  double total = 0;     // the items since the last carry line
  bool transportando = false;
  Cabecalho(false);
  for (size_t k = 0; k < Linhas.size(); ++k) {
    const TLinhaCorvelo &l = Linhas[k];
    if (transportando && total != 0) {
      Writeln(F, B(7) + "DE TRANSPORTE" + B(40) + R(FormatFloat("##,###,##0.00", total), 12));
      total = 0;
      transportando = false;
      ++naFolha;
    }
    ++naFolha;
    Writeln(F, Linha(l));
    if (l.tipo == 'I') total += l.total;
    if (naFolha < LinhasArea) continue;
    transportando = true;
    Writeln(F, EscDc2 + B(5) + "A TRANSPORTAR" + B(40) + R(FormatFloat("##,###,##0.00", total), 12));
    // a note whose last line fills the area still goes on a sheet of its own for its totals
    if (folhasRestantes == 0 && k + 1 == Linhas.size()) {
      ++naFolha;
      continue;
    }
    PulaLinhas(7);
    Cabecalho(true);
    folhasRestantes = std::max(0, folhasRestantes - 1);
    naFolha = 0;
  }
  // the item area padded to its end, whatever carry line the sheet began with
  PulaLinhas(std::max(0, FimArea - 16 - naFolha));
  const QString observacao = JuntaLinhas(Campo("OBSERVACAO_NOTA"));
  const QString valor = FormatFloat("#,###,##0.00", N.FieldByName("VALOR_TOTAL")->AsFloat());
  if (observacao.isEmpty()) {
    PulaLinhas(2);
    Writeln(F, B(58) + R(valor, 12));
  } else {
    Writeln(F, B(1) + observacao.mid(0, 55));
    Writeln(F, B(1) + L(observacao.mid(55, 55), 55));
    Writeln(F, B(1) + L(observacao.mid(110, 55), 55) + B(1) + R(valor, 12));
  }
  PulaLinhas(3);
}

std::vector<TLinhaCorvelo> LinhasNota(TComponent *Chamador, TDataSet &N) {
  std::unique_ptr<TQuery> d(
      ConsultaNotaAvulsa(Chamador, SqlDetalhe, "SEQ_NOTA", N.FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat()));
  std::vector<TLinhaCorvelo> linhas;
  for (; !d->Eof(); d->Next()) {
    const QString texto = d->FieldByName("TIPO")->AsString();
    const QChar tipo = texto.isEmpty() ? QChar(' ') : texto.at(0);
    if (tipo == 'T' && (linhas.empty() || linhas.back().tipo != 'T')) linhas.push_back({'V', {}});
    linhas.push_back({tipo, d->FieldByName("DESCRICAO")->AsString(), d->FieldByName("QUANTIDADE")->AsFloat(),
                      d->FieldByName("VALOR_UNITARIO")->AsFloat(), d->FieldByName("VALOR_TOTAL")->AsFloat()});
  }
  return linhas;
}

}  // namespace

void impressao_nota_avulsa_corvelo(TComponent *Chamador, TRDprint *) {
  QFile F;
  AssignFile(F, "Nota.txt");
  Rewrite(F);
  struct TMarca {
    double sequencial, numero;
  };
  std::vector<TMarca> marcas;
  {
    std::unique_ptr<TQuery> notas(ConsultaNotaAvulsa(Chamador, SqlNotas, nullptr, {}));
    for (; !notas->Eof(); notas->Next()) {
      // the note's own number, whatever controla_formulario says (no run counter to start from)
      const double numero = notas->FieldByName("NOTA_SAIDA")->AsFloat();
      TCorvelo(F, *notas, numero).Imprime(LinhasNota(Chamador, *notas));
      marcas.push_back({notas->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat(), numero});
    }
  }
  CloseFile(F);
  if (WinExec("command.com /c Type Nota.txt > PRN", 2) <= 31) throw Exception(WinExecErro());
  // marked only now that the port took the file, all notes or none
  TDatabase *db = DataModule_Library->Database1;
  TOwnTransaction transacao(db);
  for (const TMarca &m : marcas) {
    std::unique_ptr<TQuery> q(new TQuery(Chamador));
    q->SetDatabaseName("Data_Base");
    const bool controla = RetornaConfiguracao("controla_formulario").toDouble() != 0;
    q->SQL()->Add("UPDATE KOVRA_MAT.NOTA_SAIDA ");
    if (controla) {
      q->SQL()->Add("   SET SITUACAO = 'I' ,");
      q->SQL()->Add("       SERIE = 'U' ,");
      q->SQL()->Add("       NOTA_SAIDA = :2");
    } else {
      q->SQL()->Add("   SET SITUACAO = 'I' ");
    }
    q->SQL()->Add(" WHERE SEQUENCIAL_NOTA_SAIDA = :1 ");
    q->ParamByName("1")->SetValue(m.sequencial);
    if (controla) q->ParamByName("2")->SetValue(m.numero);
    q->ExecSQL();
  }
  transacao.Commit();
}
