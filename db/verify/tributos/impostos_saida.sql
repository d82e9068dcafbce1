SELECT cest FROM kovra_ven.produto WHERE false;
SELECT tag_ipi, vbc_o10, pipi_o13, vipi_o14 FROM kovra_nfe.vw_item_nfe2 WHERE false;
