SELECT valor_credito_sn, valor_ii, valor_fcp_st, valor_fcp_st_retido FROM kovra_nfe.item_nota_fiscal WHERE false;
SELECT cpf_cnpj_terceiro, uf_terceiro FROM kovra_nfe.item_nota_fiscal_di WHERE false;
SELECT valor_desconto, numero_drawback FROM kovra_nfe.item_nota_fiscal_adicao WHERE false;
SELECT vcredicmssn_n30, vii_p04, vfcpst_n23d, vfcpstret_n27d FROM kovra_nfe.vw_item_nfe2 WHERE false;
