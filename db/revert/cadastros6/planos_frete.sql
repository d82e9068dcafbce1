REVOKE INSERT, UPDATE, DELETE ON kovra_ven.transp_parametros_regras, kovra_ven.transp_parametros_parcelas FROM kovra_cadastro;
REVOKE UPDATE (utiliza_fechamento_fin_frete) ON kovra.config_kovra FROM kovra_cadastro;
