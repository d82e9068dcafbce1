SELECT numero_recopi FROM kovra_nfe.item_nota_fiscal WHERE false;
SELECT nrecopi_lb01 FROM kovra_nfe.vw_item_nfe2 WHERE false;
