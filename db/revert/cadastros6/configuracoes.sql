REVOKE UPDATE (inicio_imposto_entrada_auto) ON kovra.config_kovra FROM kovra_cadastro;
