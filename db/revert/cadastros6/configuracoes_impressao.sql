REVOKE UPDATE (imprime_nota_saida, imprime_nota_devolucao, imprime_guia_transito, imprime_certificado_inspecao,
               codigo_pais_empresa, plano_contas_unificado) ON kovra.config_kovra FROM kovra_cadastro;
