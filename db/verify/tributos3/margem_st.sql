SELECT percentual_mva_st FROM kovra_nfe.item_nota_fiscal WHERE false;
SELECT pmvast_n19 FROM kovra_nfe.vw_item_nfe2 WHERE false;
