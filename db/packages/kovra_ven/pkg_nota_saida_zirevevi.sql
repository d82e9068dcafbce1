-- Stand-in of KOVRA_VEN.PKG_NOTA_SAIDA.GERA_NOTA_ZIREVEVI(load list, date): every order of the
-- load list that a representative split into shares is invoiced anew, one note per share:
-- the order's own notes go (as DESFAZER_FATURAMENTO removes them), and each share gets a note
-- of its customer made as FATURAMENTO makes its notes (in 'G', with its items, taxes,
-- receivable titles and NF-e copy); the order ends in 'F', billed on the date given. Orders without shares are left as
-- the invoicing made them. All or nothing: the caller's transaction holds it.
CREATE OR REPLACE FUNCTION kovra_ven."pkg_nota_saida.gera_nota_zirevevi"(p_sequencial_romaneio numeric, p_data oracle.date)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  ped record; d record; it record; v_nota numeric;
BEGIN
  FOR ped IN SELECT p.* FROM kovra_ven.pedido p
              WHERE p.sequencial_romaneio = p_sequencial_romaneio
                AND EXISTS (SELECT 1 FROM kovra_ven.distribuicao_zirevevi z WHERE z.sequencial_pedido = p.sequencial_pedido)
              ORDER BY p.sequencial_pedido
  LOOP
    PERFORM kovra_ven."pkg_nota_saida.desfazer_faturamento"(p_sequencial_romaneio, ped.sequencial_pedido);
    FOR d IN SELECT * FROM kovra_ven.distribuicao_zirevevi z
              WHERE z.sequencial_pedido = ped.sequencial_pedido
                AND EXISTS (SELECT 1 FROM kovra_ven.distribuicao_zirevevi_item i
                             WHERE i.id_distribuicao_zirevevi = z.id_distribuicao_zirevevi)
              ORDER BY z.id_distribuicao_zirevevi
    LOOP
      v_nota := kovra_ven."pkg_nota_saida.abre_nota"(ped.sequencial_pedido, d.codigo_cliente, p_sequencial_romaneio, p_data);
      FOR it IN SELECT i.* FROM kovra_ven.distribuicao_zirevevi_item i
                 WHERE i.id_distribuicao_zirevevi = d.id_distribuicao_zirevevi ORDER BY i.id_distribuicao_zirevevi_item
      LOOP
        PERFORM kovra_ven."pkg_nota_saida.item_nota"(v_nota, NULL, it.sequencial_produto, it.quantidade,
                  it.peso_zirevevi, it.valor_unitario, it.quantidade);
      END LOOP;
      PERFORM kovra_ven."pkg_nota_saida.fecha_nota"(v_nota);
    END LOOP;
    UPDATE kovra_ven.pedido SET situacao = 'F', data_faturamento = p_data WHERE sequencial_pedido = ped.sequencial_pedido;
  END LOOP;
END $$;
