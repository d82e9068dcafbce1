// The installation's configuration (KOVRA.CONFIG_KOVRA, its one row) as far as an administrator
// sets it from the host: the day from which the incoming invoices and the MultiCTe's CT-e take
// their entry taxes from the automatic rules. Kept as the modules read it (dd/mm/yyyy); empty
// turns the rules off.
#include "Cadastro.h"

#include <DBTables.h>

#include <QDate>

const TDescricaoCadastro &CadastroConfiguracoes() {
  static const TDescricaoCadastro d = [] {
    TDescricaoCadastro c;
    c.Nome = "F_Cadastro_Configuracoes";
    c.Titulo = "Configurações do Sistema";
    c.Singular = "a configuração";
    c.Tabela = "KOVRA.CONFIG_KOVRA";
    c.LinhaUnica = true;
    c.Sql = "SELECT INICIO_IMPOSTO_ENTRADA_AUTO FROM KOVRA.CONFIG_KOVRA";
    c.Gravadas = {"INICIO_IMPOSTO_ENTRADA_AUTO"};
    c.Colunas = {{"INICIO_IMPOSTO_ENTRADA_AUTO", "Início das Regras de Imposto de Entrada Automático", 320}};
    c.Campos = {
        {.Campo = "INICIO_IMPOSTO_ENTRADA_AUTO",
         .Rotulo = "Início das Regras de Imposto de Entrada Automático",
         .Largura = 320,
         .Verifica = [](TDataSet *l) {
           const QString inicio = l->FieldByName("INICIO_IMPOSTO_ENTRADA_AUTO")->AsString().trimmed();
           return inicio.isEmpty() || QDate::fromString(inicio, "dd/MM/yyyy").isValid()
                      ? QString()
                      : QString("Início das Regras de Imposto de Entrada Automático inválido: %1 (uma data "
                                "dd/mm/aaaa; vazio desliga as regras).")
                            .arg(inicio);
         }},
    };
    c.Normaliza = [](TDataSet *l) {
      l->FieldByName("INICIO_IMPOSTO_ENTRADA_AUTO")->SetValue(TextoOuNulo(l, "INICIO_IMPOSTO_ENTRADA_AUTO"));
    };
    c.Identifica = [](TDataSet *) { return QString("do sistema"); };
    return c;
  }();
  return d;
}
