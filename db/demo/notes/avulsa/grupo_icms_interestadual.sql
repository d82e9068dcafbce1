-- The stand-alone notes' category sells to the Southeast too: the ICMS groups' items for that
-- destination, at the interstate rate out of Goiás.
INSERT INTO kovra_ven.item_grupo_icms (id_item_grupo_icms, id_grupo_icms, codigo_situacao_tributaria, cfop, aliquota_icms,
    sequencial_categoria_pedido, destino, codigo_natureza_operacao) VALUES
  (133201, 1, '000', '6101', 12, 90001, 'SE', '6101'), (133202, 2, '040', '6102', 0, 90001, 'SE', '6102');
