SELECT desconto_automatico_custo, percentual_desconto_custo FROM kovra_mat.parametro_materiais WHERE false;
SELECT modalidade_icms_st FROM kovra_mat.item_entrada WHERE false;
