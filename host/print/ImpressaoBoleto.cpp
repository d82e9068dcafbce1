/*
 * Finds the loaded module that offers the named slip export, prepares the slip query and a text
 * printer, and passes both to the export, which does the printing. The arguments are checked
 * before the session's framework is set up. Exceptions from the query or the export are turned
 * into a message on the error output and an exit code.
 */
#include "ImpressaoBoleto.h"

#include "FrameworkDaSessao.h"
#include "HostSession.h"
#include "U_Nota_Faturada_Detalhe_Impressao.h"

#include <SysUtils.h>

#include <QDate>
#include <QTextStream>

#include <algorithm>

namespace {

// The names that may be called as void(TQuery **, TRDprint **). The call below casts the export to
// that signature without being able to check it, so a name belongs here only if its function takes
// exactly these arguments.
const char *const EntradasBoleto[] = {
    "ex_impressao_boleto_osmira",
    "ex_imprime_boletos_nota_saida_banco_do_brasil",
    "ex_imprime_boletos_nota_saida_bradesco",
    "ex_imprime_boletos_nota_saida_credinosp",
    "ex_imprime_boletos_nota_saida_real",
};

int FalhaBoleto(const QString &mensagem, int codigo = 3) {
  QTextStream(stderr) << mensagem << "\n";
  return codigo;
}

}  // namespace

int ImprimeBoletosHeadless(HostSession &session, const QString &Export, double Nota, double Primeiro,
                           const QString &Pasta) {
  ModuleLoader *modulo = session.ModuleExporting(Export);
  if (!modulo) return FalhaBoleto(QString("Nenhum módulo carregado exporta %1.").arg(Export));
  if (std::find(std::begin(EntradasBoleto), std::end(EntradasBoleto), Export) == std::end(EntradasBoleto))
    return FalhaBoleto(QString("%1 não é uma impressão de boletos.").arg(Export));
  if (Nota <= 0 || Pasta.isEmpty()) return FalhaBoleto("--first-slip needs --note, --call and --print-to");
  if (Primeiro <= 0) return FalhaBoleto("--first-slip precisa de um número maior que zero.");
  qputenv("KOVRA_PRINT_TO", Pasta.toLocal8Bit());
  FrameworkDaSessao framework(session);
  int codigo = 0;
  {
    // Query and printer live in an inner block so that they are destroyed while the framework they
    // work on still exists.
    TQuery Q;
    Q.SetName("Q_Impressao_Boleto");
    Q.SetDatabaseName("Data_Base");
    TRDprint P;
    P.SetName("RDprint");
    P.SetTamanhoQteLinhas(24);
    P.SetTamanhoQteColunas(82);
    P.SetFonteTamanhoPadrao(S12cpp);
    try {
      Q.SQL()->SetText(SqlImpressaoBoleto);
      // the note key is a number the host parsed, never text pasted from outside
      Q.SQL()->Add(QString("and nota_saida.sequencial_nota_saida in (%1)").arg(qint64(Nota)));
      Q.SQL()->Add(" order by titulo_receber.numero_titulo ");
      Q.ParamByName("numero_primeiro_boleto")->SetAsFloat(Primeiro);
      Q.ParamByName("banco")->SetAsFloat(0);
      Q.ParamByName("data_base")->SetAsDateTime(CurrentDate().startOfDay());
      // The export takes the addresses of pointer variables, hence these two locals.
      TQuery *q = &Q;
      TRDprint *p = &P;
      modulo->Function<void(TQuery **, TRDprint **)>(Export)(&q, &p);
      // The export returns nothing, so the printer itself is asked whether a job came out.
      if (!P.Impresso()) codigo = FalhaBoleto("Nada foi impresso.", 4);
    } catch (const EAbort &) {
      // EAbort derives from Exception and must be caught first, or a cancelled print would be
      // reported as a failure with code 3.
      codigo = FalhaBoleto("Impressão cancelada.", 4);
    } catch (const Exception &e) {
      codigo = FalhaBoleto(QString("Os boletos da nota %1 não foram impressos: %2").arg(qint64(Nota)).arg(e.Message()));
    } catch (const std::exception &e) {
      codigo = FalhaBoleto(
          QString("Os boletos da nota %1 não foram impressos: %2").arg(qint64(Nota)).arg(QString::fromUtf8(e.what())));
    }
  }
  return codigo;
}
