SELECT percentual_devolucao, valor_ipi_devolvido FROM kovra_nfe.item_nota_fiscal WHERE false;
SELECT pdevol_ua02, vipidevol_ua04, vbcstdest_n31, vicmsstdest_n32, inddeduzdeson_n28b, qbcprod_q10, valiqprod_q11,
       qbcprod_s09, valiqprod_s10 FROM kovra_nfe.vw_item_nfe2 WHERE false;
