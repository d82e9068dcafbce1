-- Stand-ins of the freight price tables' reading: which calculation a load list is paid
-- by, the kind of its price table and, for km-band tables, the band value of its trip.

-- The carrier's calculation for the load list: the transshipment one for a transshipment
-- or a load list with one, the usual one otherwise.
CREATE OR REPLACE FUNCTION kovra_ven.frete_calculo_romaneio(p_sequencial_romaneio numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN coalesce(r.transbordo_carga, 0) = 1 OR coalesce(r.possui_romaneio_transbordo, 0) = 1
              THEN fv.id_calculo_transbordo ELSE fv.id_calculo_frete END
    FROM kovra_ven.romaneio r
    JOIN kovra_ven.transportadora_frete_venda fv
      ON fv.sequencial_transportadora = r.sequencial_transportadora AND fv.codigo_empresa = r.codigo_empresa
   WHERE r.sequencial_romaneio = p_sequencial_romaneio
$$;

-- The trip's distance: the route planner's, else the delivery sector's.
CREATE OR REPLACE FUNCTION kovra_ven.frete_distancia_romaneio(p_sequencial_romaneio numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN coalesce(r.km_total_viagem_roteirizacao, 0) = 0 THEN st.distancia_km ELSE r.km_total_viagem_roteirizacao END
    FROM kovra_ven.romaneio r LEFT JOIN kovra_ven.setor_entrega st ON st.id_setor_entrega = r.id_setor_entrega
   WHERE r.sequencial_romaneio = p_sequencial_romaneio
$$;

-- PKG_FRETE_DESTINO_FAIXA_KM.TIPO_CALCULO_TABELA_FRETE: 1 when the load list's price table
-- works by km bands, 0 otherwise (also without carrier setting).
CREATE OR REPLACE FUNCTION kovra_ven."pkg_frete_destino_faixa_km.tipo_calculo_tabela_frete"(p_sequencial_romaneio numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT coalesce(d.tipo_calculo_frete, 0)
                     FROM kovra_ven.calculo_frete c JOIN kovra_ven.preco_frete_destino d
                       ON d.id_preco_frete_destino = c.id_preco_frete_destino
                    WHERE c.id_calculo_frete = kovra_ven.frete_calculo_romaneio(p_sequencial_romaneio)), 0)
$$;

-- PKG_FRETE_DESTINO_FAIXA_KM.VALOR_FRETE_ROMANEIO: the tariff of the km band the trip falls
-- in, for the vehicle's fleet type; 0 when the table has no such band.
CREATE OR REPLACE FUNCTION kovra_ven."pkg_frete_destino_faixa_km.valor_frete_romaneio"(p_sequencial_romaneio numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT max(v.valor_tarifa)
                     FROM kovra_ven.romaneio r
                     JOIN kovra_fro.equipamento e ON e.codigo_equipamento = r.codigo_veiculo
                     JOIN kovra_ven.calculo_frete c ON c.id_calculo_frete = kovra_ven.frete_calculo_romaneio(r.sequencial_romaneio)
                     JOIN kovra_ven.v_frete_destino_faixa_km v
                       ON v.id_preco_frete_destino = c.id_preco_frete_destino AND v.id_tipo_frota = e.id_tipo_frota
                    WHERE r.sequencial_romaneio = p_sequencial_romaneio
                      AND kovra_ven.frete_distancia_romaneio(r.sequencial_romaneio)
                          BETWEEN v.distancia_inicial AND v.distancia_km_viagem), 0)
$$;
