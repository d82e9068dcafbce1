-- Beside the start of the automatic entry-tax rules, the registers' keepers set from the host's
-- "Configurações do Sistema" the forms the notes, returns, transit guides and sanitary
-- certificates print on, the company's country and whether the chart of accounts is unified;
-- still no other column (the configuration holds the services' secrets).
GRANT UPDATE (imprime_nota_saida, imprime_nota_devolucao, imprime_guia_transito, imprime_certificado_inspecao,
              codigo_pais_empresa, plano_contas_unificado) ON kovra.config_kovra TO kovra_cadastro;
