SELECT modalidade_icms, modalidade_icms_st FROM kovra_mat.item_nota_devolucao WHERE false;
SELECT modalidade_icms, modalidade_icms_st FROM kovra_mat.v_item_nota_devolucao WHERE false;
