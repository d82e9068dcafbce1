-- The TX2 views: the values as text in the layout's format, named after the layout's
-- fields; the first columns stay those the manager's lists read.
CREATE OR REPLACE VIEW kovra_nfe.vw_nfe2 AS
  SELECT nf.id_nota_fiscal, nf.codigo_empresa, regexp_replace(e.cnpj, '[^0-9]', '', 'g') cnpj_emit,
         1::numeric visualizar,
         '4.00'::varchar versao_a02,
         'NFe' || nf.chave_acesso id_a03,
         lpad(kovra_nfe.codigo_uf(e.uf)::text, 2, '0') cuf_b02,
         substr(nf.chave_acesso, 36, 8) cnf_b03,
         coalesce(nf.natureza_operacao, 'VENDA DE PRODUCAO DO ESTABELECIMENTO') natop_b04,
         coalesce(nf.modelo, '55') mod_b06,
         nf.serie::text serie_b07,
         nf.numero::text nnf_b08,
         to_char(nf.data_emissao, 'YYYY-MM-DD"T"HH24:MI:SS') || coalesce(es.fuso_horario, '-03:00') dhemi_b09,
         to_char(coalesce(nf.data_saida_entrada, nf.data_emissao), 'YYYY-MM-DD"T"HH24:MI:SS')
           || coalesce(es.fuso_horario, '-03:00') dhsaient_b10,
         coalesce(nf.tipo_documento, 1)::text tpnf_b11,
         CASE WHEN nf.uf_saida_pais IS NOT NULL OR d.uf = 'EX' THEN '3' WHEN d.uf = e.uf THEN '1' ELSE '2' END idDest_b11a,
         e.codigo_municipio::text cmunfg_b12,
         '1'::varchar tpimp_b21,
         coalesce(nf.forma_emissao, 1)::text tpemis_b22,
         substr(nf.chave_acesso, 44, 1) cdv_b23,
         nf.finalidade::text finnfe_b25,
         nf.consumidor_final::text indfinal_b25a,
         nf.indicador_presenca::text indpres_b25b,
         nf.indicador_intermediador::text indintermed_b25c,
         '0'::varchar procemi_b26,
         'KOVRA 1.0'::varchar verproc_b27,
         CASE WHEN coalesce(nf.forma_emissao, 1) <> 1
              THEN to_char(coalesce(nf.data_contingencia, nf.data_emissao), 'YYYY-MM-DD"T"HH24:MI:SS')
                   || coalesce(es.fuso_horario, '-03:00') END dhcont_b28,
         CASE WHEN coalesce(nf.forma_emissao, 1) <> 1 THEN nf.motivo_contingencia END xjust_b29,
         regexp_replace(e.cnpj, '[^0-9]', '', 'g') cnpj_c02,
         e.razao_social xnome_c03, e.nome_fantasia xfant_c04, e.logradouro xlgr_c06,
         coalesce(e.numero_endereco, 'SN') nro_c07, e.bairro xbairro_c09, e.codigo_municipio::text cmun_c10,
         e.cidade xmun_c11, e.uf uf_c12, regexp_replace(e.cep, '[^0-9]', '', 'g') cep_c13,
         '1058'::varchar cpais_c14, 'BRASIL'::varchar xpais_c15, kovra.so_numero(e.fone) fone_c16,
         kovra.so_numero(e.inscricao_estadual) ie_c17, e.crt::text crt_c21,
         CASE WHEN length(kovra.so_numero(d.cpf_cnpj)) = 14 THEN kovra.so_numero(d.cpf_cnpj) END cnpj_e02,
         CASE WHEN length(kovra.so_numero(d.cpf_cnpj)) = 11 THEN kovra.so_numero(d.cpf_cnpj) END cpf_e03,
         coalesce(d.razao_social, nf.destinatario) xnome_e04, a.logradouro xlgr_e06,
         coalesce(a.numero_endereco, 'SN') nro_e07, a.complemento xcpl_e08, a.bairro xbairro_e09,
         a.codigo_municipio::text cmun_e10, a.municipio xmun_e11, d.uf uf_e12,
         kovra.so_numero(a.cep) cep_e13, '1058'::varchar cpais_e14, 'BRASIL'::varchar xpais_e15,
         kovra.so_numero(a.fone) fone_e16,
         -- a recipient marked as no ICMS contributor is one whatever registration he holds
         CASE WHEN kovra.so_numero(a.inscricao_estadual) IS NOT NULL AND 1 NOT IN (coalesce(d.naocontribuinte_icms, 0),
                   coalesce(d.nao_contribuinte_icms, 0)) THEN '1' ELSE '9' END indiedest_e16a,
         kovra.so_numero(a.inscricao_estadual) ie_e17,
         to_char(t.vbc, 'FM9999999999990.00') vbc_w03, to_char(t.vicms, 'FM9999999999990.00') vicms_w04,
         to_char(t.vdeson, 'FM9999999999990.00') vicmsdeson_w04a, to_char(t.vfcp, 'FM9999999999990.00') vfcp_w04h,
         to_char(t.vbcst, 'FM9999999999990.00') vbcst_w05, to_char(t.vst, 'FM9999999999990.00') vst_w06,
         to_char(t.vfcpst, 'FM9999999999990.00')::varchar vfcpst_w06a,
         to_char(t.vfcpstret, 'FM9999999999990.00')::varchar vfcpstret_w06b,
         to_char(t.vprod, 'FM9999999999990.00') vprod_w07, to_char(t.vfrete, 'FM9999999999990.00') vfrete_w08,
         to_char(t.vseg, 'FM9999999999990.00') vseg_w09,
         to_char(t.vdesc, 'FM9999999999990.00') vdesc_w10, to_char(t.vii, 'FM9999999999990.00')::varchar vii_w11,
         to_char(t.vipi, 'FM9999999999990.00')::varchar vipi_w12,
         to_char(t.vipidevol, 'FM9999999999990.00')::varchar vipidevol_w12a, to_char(t.vpis, 'FM9999999999990.00') vpis_w13,
         to_char(t.vcofins, 'FM9999999999990.00') vcofins_w14, to_char(t.voutro, 'FM9999999999990.00') voutro_w15,
         to_char(t.vprod - t.vdesc + t.vst + t.vfcpst + t.vfrete + t.vseg + t.voutro + t.vii + t.vipi + t.vipidevol,
                 'FM9999999999990.00') vnf_w16,
         nf.modalidade_frete::text modfrete_x02,
         kovra.so_numero(tr.cgc) cnpj_x04, tr.razao_social xnome_x06, te.uf uf_x10,
         nf.sequencial_transportadora, nf.id_entidade_dest,
         nf.quantidade_volumes::text qvol_x27, nf.especie_volumes esp_x28,
         to_char(nf.peso_liquido, 'FM999999999990.000') pesol_x31,
         to_char(nf.peso_bruto, 'FM999999999990.000') pesob_x32,
         nf.informacoes_fisco infadfisco_z02, nf.informacoes_complementares infcpl_z03,
         nf.uf_saida_pais ufsaidapais_za02, nf.local_exportacao xlocexporta_za03, nf.local_despacho xlocdespacho_za04,
         p.cnpj_resp_tecnico cnpj_zd02, p.contato_resp_tecnico xcontato_zd04, p.email_resp_tecnico email_zd05,
         p.fone_resp_tecnico fone_zd06, lpad(p.id_csrt_resp_tecnico::text, 2, '0') idcsrt_zd08,
         nvl(p.envia_hash_resp_tecnico, 0) envia_hash_resp_tecnico,
         e.complemento xcpl_c08,
         coalesce(kovra.so_numero(tr.inscricao_estadual), kovra.so_numero(ta.inscricao_estadual)) ie_x07,
         CASE WHEN ta.logradouro IS NOT NULL THEN trim(ta.logradouro || coalesce(', ' || ta.numero_endereco, '')) END xender_x08,
         ta.municipio xmun_x09, nf.marca marca_x29,
         (SELECT min(r.numero_lacre) FROM kovra_mat.nota_saida ns
                 JOIN kovra_ven.romaneio r ON r.sequencial_romaneio = ns.sequencial_romaneio
           WHERE ns.id_nota_fiscal = nf.id_nota_fiscal) nlacre_x34,
         to_char(t.vtottrib, 'FM9999999999990.00') vtottrib_w16a,
         to_char(nullif(t.vfcpufdest, 0), 'FM9999999999990.00') vfcpufdest_w04c,
         to_char(nullif(t.vicmsufdest, 0), 'FM9999999999990.00') vicmsufdest_w04e,
         to_char(CASE WHEN t.difal THEN t.vicmsufremet END, 'FM9999999999990.00') vicmsufremet_w04g,
         to_char(CASE WHEN t.mono THEN t.qbcmono END, 'FM9999999999990.00') qbcmono_w06b1,
         to_char(CASE WHEN t.mono THEN t.vicmsmono END, 'FM9999999999990.00') vicmsmono_w06c,
         to_char(CASE WHEN t.mono THEN t.qbcmonoreten END, 'FM9999999999990.00') qbcmonoreten_w06c1,
         to_char(CASE WHEN t.mono THEN t.vicmsmonoreten END, 'FM9999999999990.00') vicmsmonoreten_w06d,
         to_char(CASE WHEN t.mono THEN t.qbcmonoret END, 'FM9999999999990.00') qbcmonoret_w06d1,
         to_char(CASE WHEN t.mono THEN t.vicmsmonoret END, 'FM9999999999990.00') vicmsmonoret_w06e,
         -- the total less the exonerated ICMS the items deduct (reason 7), once their deduction is written
         to_char(t.vprod - t.vdesc - t.vdeson_deduzido + t.vst + t.vfcpst + t.vfrete + t.vseg + t.voutro + t.vii + t.vipi
                 + t.vipidevol,
                 'FM9999999999990.00') vnf_deduzido_w16
    FROM kovra_nfe.nota_fiscal nf
         JOIN kovra_fis.empresa e ON e.codigo_empresa = nf.codigo_empresa
         LEFT JOIN kovra_mat.estado es ON es.uf = e.uf
         LEFT JOIN kovra_ven.entidade d ON d.id_entidade = nf.id_entidade_dest
         LEFT JOIN kovra_ven.entidade_endereco a ON a.id_entidade = nf.id_entidade_dest
         LEFT JOIN kovra_nfe.parametros p ON p.codigo_empresa = nf.codigo_empresa
         LEFT JOIN kovra_ven.transportadora tr ON tr.sequencial_transportadora = nf.sequencial_transportadora
         LEFT JOIN kovra_ven.entidade te ON te.id_entidade = tr.id_entidade
         LEFT JOIN kovra_ven.entidade_endereco ta ON ta.id_entidade = tr.id_entidade
         CROSS JOIN LATERAL (
           SELECT coalesce(sum(i.base_icms), 0) vbc, coalesce(sum(i.valor_icms), 0) vicms,
                  coalesce(sum(i.valor_icms_desonerado), 0) vdeson, coalesce(sum(i.valor_total), 0) vprod,
                  coalesce(sum(i.valor_desconto), 0) vdesc, coalesce(sum(i.valor_pis), 0) vpis,
                  coalesce(sum(i.valor_cofins), 0) vcofins, coalesce(sum(i.valor_frete), 0) vfrete,
                  coalesce(sum(i.valor_seguro), 0) vseg, coalesce(sum(i.valor_outras_despesas), 0) voutro,
                  sum(i.valor_tributos) vtottrib,
                  coalesce(sum(i.valor_fcp), 0) vfcp,
                  -- the ST charged on this note, as the items' ST groups carry it (not the ST owed to the
                  -- destination on goods whose ST was retained before, CST 60)
                  coalesce(sum(i.base_icms_st) FILTER (WHERE substr(i.cst_icms, 2, 2) IN ('10', '30', '70')
                                 OR (substr(i.cst_icms, 2, 2) = '90' AND coalesce(i.valor_icms_st, 0) > 0)
                                 OR st_sn.sim), 0) vbcst,
                  coalesce(sum(i.valor_icms_st) FILTER (WHERE substr(i.cst_icms, 2, 2) IN ('10', '30', '70', '90')
                                 OR st_sn.sim), 0) vst,
                  coalesce(sum(i.valor_ipi), 0) vipi,
                  coalesce(sum(i.valor_fcp_uf_dest), 0) vfcpufdest, coalesce(sum(i.valor_icms_uf_dest), 0) vicmsufdest,
                  coalesce(sum(i.valor_icms_uf_remet), 0) vicmsufremet,
                  bool_or(coalesce(i.aliquota_icms_uf_dest, 0) > 0) difal,
                  bool_or(substr(i.cst_icms, 2, 2) IN ('02', '15', '53', '61')) mono,
                  coalesce(sum(i.quantidade_bc_mono), 0) qbcmono, coalesce(sum(i.valor_icms_mono), 0) vicmsmono,
                  coalesce(sum(i.quantidade_bc_mono_reten), 0) qbcmonoreten,
                  coalesce(sum(i.valor_icms_mono_reten), 0) vicmsmonoreten,
                  coalesce(sum(i.quantidade_bc_mono_ret), 0) qbcmonoret, coalesce(sum(i.valor_icms_mono_ret), 0) vicmsmonoret,
                  coalesce(sum(CASE WHEN i.motivo_desoneracao = 7
                                     AND substr(i.cst_icms, 2, 2) IN ('20', '30', '40', '41', '50', '51', '70', '90')
                                    THEN i.valor_icms_desonerado END), 0) vdeson_deduzido,
                  -- read by name: the view is made before the item has the column
                  coalesce(sum((to_jsonb(i) ->> 'valor_ipi_devolvido')::numeric), 0) vipidevol,
                  -- the poverty fund's share of the ST charged and of the ST retained before, and the
                  -- import tax, as the items' groups carry them (read by name as well)
                  coalesce(sum((to_jsonb(i) ->> 'valor_fcp_st')::numeric) FILTER (WHERE substr(i.cst_icms, 2, 2) IN ('10', '30', '70')
                                 OR (substr(i.cst_icms, 2, 2) = '90' AND coalesce(i.valor_icms_st, 0) > 0)
                                 OR st_sn.sim), 0) vfcpst,
                  coalesce(sum((to_jsonb(i) ->> 'valor_fcp_st_retido')::numeric) FILTER (WHERE substr(i.cst_icms, 2, 2) = '60'), 0) vfcpstret,
                  coalesce(sum((to_jsonb(i) ->> 'valor_ii')::numeric), 0) vii
             FROM kovra_nfe.item_nota_fiscal i
                  -- the ST of a simple-regime company's item, by its CSOSN (201, 202, 203; 900 with a value)
                  CROSS JOIN LATERAL (SELECT coalesce(e.crt, 3) = 1 AND (i.cst_icms IN ('201', '202', '203')
                                             OR (i.cst_icms = '900' AND coalesce(i.valor_icms_st, 0) > 0)) sim) st_sn
            WHERE i.id_nota_fiscal = nf.id_nota_fiscal) t;

CREATE OR REPLACE VIEW kovra_nfe.vw_item_nfe2 AS
  SELECT i.id_nota_fiscal, i.id_item_nota_fiscal,
         i.numero_item::text nitem_h02, i.codigo_produto cprod_i02, 'SEM GTIN'::varchar cean_i03,
         i.descricao xprod_i04, i.ncm ncm_i05, i.cfop cfop_i08, i.unidade ucom_i09,
         to_char(i.quantidade, 'FM99999999990.0000') qcom_i10,
         to_char(i.valor_unitario, 'FM99999999990.0000000000') vuncom_i10a,
         to_char(i.valor_total, 'FM9999999999990.00') vprod_i11, 'SEM GTIN'::varchar ceantrib_i12,
         i.unidade utrib_i13, to_char(i.quantidade, 'FM99999999990.0000') qtrib_i14,
         to_char(i.valor_unitario, 'FM99999999990.0000000000') vuntrib_i14a,
         to_char(nullif(i.valor_desconto, 0), 'FM9999999999990.00') vdesc_i17,
         '1'::varchar indtot_i17b, i.pedido_cliente xped_i60,
         lpad(i.item_pedido_cliente::text, 6, '0') nitemped_i61,
         substr(i.cst_icms, 1, 1) orig_n11, substr(i.cst_icms, 2, 2) cst_n12,
         CASE WHEN substr(i.cst_icms, 2, 2) IN ('00', '10', '20', '51', '70', '90') THEN coalesce(i.modalidade_bc, 3)::text END modbc_n13,
         CASE WHEN substr(i.cst_icms, 2, 2) IN ('20', '51', '70') THEN to_char(i.reducao_bc, 'FM990.0000')
              WHEN substr(i.cst_icms, 2, 2) = '90' THEN to_char(nullif(i.reducao_bc, 0), 'FM990.0000') END predbc_n14,
         CASE WHEN substr(i.cst_icms, 2, 2) IN ('00', '10', '20', '51', '70', '90') THEN to_char(i.base_icms, 'FM9999999999990.00') END vbc_n15,
         CASE WHEN substr(i.cst_icms, 2, 2) IN ('00', '10', '20', '51', '70', '90') THEN to_char(i.aliquota_icms, 'FM990.0000') END picms_n16,
         CASE WHEN substr(i.cst_icms, 2, 2) = '51' THEN to_char(i.valor_icms_operacao, 'FM9999999999990.00') END vicmsop_n16a,
         CASE WHEN substr(i.cst_icms, 2, 2) = '51' THEN to_char(i.percentual_diferimento, 'FM990.0000') END pdif_n16b,
         CASE WHEN substr(i.cst_icms, 2, 2) = '51' THEN to_char(i.valor_icms_diferido, 'FM9999999999990.00') END vicmsdif_n16c,
         CASE WHEN substr(i.cst_icms, 2, 2) IN ('00', '10', '20', '51', '70', '90') THEN to_char(i.valor_icms, 'FM9999999999990.00') END vicms_n17,
         CASE WHEN substr(i.cst_icms, 2, 2) = '60' THEN to_char(coalesce(i.base_icms_st_retido, 0), 'FM9999999999990.00') END vbcstret_n26,
         CASE WHEN substr(i.cst_icms, 2, 2) = '60' THEN to_char(coalesce(i.aliquota_st, 0), 'FM990.0000') END pst_n26a,
         CASE WHEN substr(i.cst_icms, 2, 2) = '60' THEN to_char(coalesce(i.valor_icms_substituto, 0), 'FM9999999999990.00') END vicmssubstituto_n26b,
         CASE WHEN substr(i.cst_icms, 2, 2) = '60' THEN to_char(coalesce(i.valor_icms_st_retido, 0), 'FM9999999999990.00') END vicmsstret_n27,
         CASE WHEN substr(i.cst_icms, 2, 2) IN ('20', '30', '40', '41', '50', '70', '90') THEN to_char(nullif(i.valor_icms_desonerado, 0), 'FM9999999999990.00') END vicmsdeson_n28a,
         CASE WHEN substr(i.cst_icms, 2, 2) IN ('20', '30', '40', '41', '50', '70', '90') AND nullif(i.valor_icms_desonerado, 0) IS NOT NULL
              THEN i.motivo_desoneracao::text END motdesicms_n28,
         CASE WHEN i.cst_ipi IS NOT NULL THEN '999' END cenq_o06, i.cst_ipi cst_o09,
         i.cst_pis cst_q06,
         CASE WHEN i.cst_pis NOT IN ('03', '04', '05', '06', '07', '08', '09') THEN to_char(i.valor_total - coalesce(i.valor_desconto, 0), 'FM9999999999990.00') END vbc_q07,
         CASE WHEN i.cst_pis NOT IN ('03', '04', '05', '06', '07', '08', '09') THEN to_char(i.aliquota_pis, 'FM990.0000') END ppis_q08,
         CASE WHEN i.cst_pis = '03' THEN to_char(coalesce(i.valor_pis, 0), 'FM9999999999990.00')
              WHEN i.cst_pis NOT IN ('04', '05', '06', '07', '08', '09') THEN to_char(i.valor_pis, 'FM9999999999990.00') END vpis_q09,
         i.cst_cofins cst_s06,
         CASE WHEN i.cst_cofins NOT IN ('03', '04', '05', '06', '07', '08', '09') THEN to_char(i.valor_total - coalesce(i.valor_desconto, 0), 'FM9999999999990.00') END vbc_s07,
         CASE WHEN i.cst_cofins NOT IN ('03', '04', '05', '06', '07', '08', '09') THEN to_char(i.aliquota_cofins, 'FM990.0000') END pcofins_s08,
         CASE WHEN i.cst_cofins = '03' THEN to_char(coalesce(i.valor_cofins, 0), 'FM9999999999990.00')
              WHEN i.cst_cofins NOT IN ('04', '05', '06', '07', '08', '09') THEN to_char(i.valor_cofins, 'FM9999999999990.00') END vcofins_s11,
         i.informacoes_adicionais infadprod_v01,
         i.cst_icms,
         i.cest cest_i05c, CASE WHEN i.cest IS NOT NULL THEN 'S' END indescala_i05d, i.codigo_beneficio cbenef_i05f,
         to_char(nullif(i.valor_frete, 0), 'FM9999999999990.00') vfrete_i15,
         to_char(nullif(i.valor_seguro, 0), 'FM9999999999990.00') vseg_i16,
         to_char(nullif(i.valor_outras_despesas, 0), 'FM9999999999990.00') voutro_i17a,
         to_char(i.valor_tributos, 'FM9999999999990.00') vtottrib_m02,
         -- tax substitution: always in 10, 30 and 70, in 90 when it has a value
         CASE WHEN st.sim THEN coalesce(i.modalidade_bc_st, 4)::text END modbcst_n18,
         CASE WHEN st.sim THEN to_char(nullif(i.reducao_bc_st, 0), 'FM990.0000') END predbcst_n20,
         CASE WHEN st.sim THEN to_char(coalesce(i.base_icms_st, 0), 'FM9999999999990.00') END vbcst_n21,
         CASE WHEN st.sim THEN to_char(coalesce(i.aliquota_icms_st, 0), 'FM990.0000') END picmsst_n22,
         CASE WHEN st.sim THEN to_char(coalesce(i.valor_icms_st, 0), 'FM9999999999990.00') END vicmsst_n23,
         -- the poverty fund on the item's own ICMS
         CASE WHEN fcp.sim AND substr(i.cst_icms, 2, 2) <> '00' THEN to_char(coalesce(i.base_fcp, i.base_icms), 'FM9999999999990.00') END vbcfcp_n17a,
         CASE WHEN fcp.sim THEN to_char(i.aliquota_fcp, 'FM990.0000') END pfcp_n17b,
         CASE WHEN fcp.sim THEN to_char(i.valor_fcp, 'FM9999999999990.00') END vfcp_n17c,
         -- monophasic fuel ICMS: 02, 15 and 53 own, 15 subject to retention, 53 deferred, 61 retained earlier
         CASE WHEN substr(i.cst_icms, 2, 2) IN ('02', '15', '53') THEN to_char(i.quantidade_bc_mono, 'FM99999999990.0000') END qbcmono_n37a,
         CASE WHEN substr(i.cst_icms, 2, 2) IN ('02', '15', '53') THEN to_char(coalesce(i.ad_rem_icms, 0), 'FM990.0000') END adremicms_n38,
         CASE WHEN substr(i.cst_icms, 2, 2) IN ('02', '15', '53') THEN to_char(coalesce(i.valor_icms_mono, 0), 'FM9999999999990.00') END vicmsmono_n39,
         CASE WHEN substr(i.cst_icms, 2, 2) = '15' THEN to_char(i.quantidade_bc_mono_reten, 'FM99999999990.0000') END qbcmonoreten_n39a,
         CASE WHEN substr(i.cst_icms, 2, 2) = '15' THEN to_char(coalesce(i.ad_rem_icms_reten, 0), 'FM990.0000') END adremicmsreten_n40,
         CASE WHEN substr(i.cst_icms, 2, 2) = '15' THEN to_char(coalesce(i.valor_icms_mono_reten, 0), 'FM9999999999990.00') END vicmsmonoreten_n41,
         CASE WHEN substr(i.cst_icms, 2, 2) = '15' THEN to_char(nullif(i.reducao_ad_rem, 0), 'FM990.00') END predadrem_n47,
         CASE WHEN substr(i.cst_icms, 2, 2) = '15' AND nullif(i.reducao_ad_rem, 0) IS NOT NULL THEN coalesce(i.motivo_reducao_ad_rem, 9)::text END motredadrem_n48,
         CASE WHEN substr(i.cst_icms, 2, 2) = '53' THEN to_char(i.valor_icms_mono_op, 'FM9999999999990.00') END vicmsmonoop_n41a,
         CASE WHEN substr(i.cst_icms, 2, 2) = '53' THEN to_char(i.percentual_diferimento, 'FM990.0000') END pdif_n42,
         CASE WHEN substr(i.cst_icms, 2, 2) = '53' THEN to_char(i.valor_icms_mono_dif, 'FM9999999999990.00') END vicmsmonodif_n43,
         CASE WHEN substr(i.cst_icms, 2, 2) = '61' THEN to_char(i.quantidade_bc_mono_ret, 'FM99999999990.0000') END qbcmonoret_n43a,
         CASE WHEN substr(i.cst_icms, 2, 2) = '61' THEN to_char(coalesce(i.ad_rem_icms_ret, 0), 'FM990.0000') END adremicmsret_n44,
         CASE WHEN substr(i.cst_icms, 2, 2) = '61' THEN to_char(coalesce(i.valor_icms_mono_ret, 0), 'FM9999999999990.00') END vicmsmonoret_n45,
         -- fuel: the ANP product, the state it is consumed in, the blend's biodiesel share
         i.codigo_produto_anp cprodanp_la02,
         CASE WHEN i.codigo_produto_anp IS NOT NULL THEN i.descricao_produto_anp END descanp_la03,
         CASE WHEN i.codigo_produto_anp IS NOT NULL THEN i.uf_consumo END ufcons_la06,
         CASE WHEN i.codigo_produto_anp IS NOT NULL THEN to_char(nullif(i.percentual_biodiesel, 0), 'FM990.0000') END pbio_la17,
         -- the destination state's share of a sale to a final consumer of another state (DIFAL)
         CASE WHEN difal.sim THEN to_char(coalesce(i.base_icms_uf_dest, 0), 'FM9999999999990.00') END vbcufdest_na03,
         CASE WHEN difal.sim AND coalesce(i.valor_fcp_uf_dest, 0) > 0 THEN to_char(coalesce(i.base_icms_uf_dest, 0), 'FM9999999999990.00') END vbcfcpufdest_na04,
         CASE WHEN difal.sim AND coalesce(i.valor_fcp_uf_dest, 0) > 0 THEN to_char(i.aliquota_fcp_uf_dest, 'FM990.0000') END pfcpufdest_na05,
         CASE WHEN difal.sim THEN to_char(i.aliquota_icms_uf_dest, 'FM990.0000') END picmsufdest_na07,
         CASE WHEN difal.sim THEN to_char(i.aliquota_icms_inter, 'FM990.00') END picmsinter_na09,
         CASE WHEN difal.sim THEN to_char(coalesce(i.aliquota_icms_inter_part, 100), 'FM990.0000') END picmsinterpart_na11,
         CASE WHEN difal.sim AND coalesce(i.valor_fcp_uf_dest, 0) > 0 THEN to_char(i.valor_fcp_uf_dest, 'FM9999999999990.00') END vfcpufdest_na13,
         CASE WHEN difal.sim THEN to_char(coalesce(i.valor_icms_uf_dest, 0), 'FM9999999999990.00') END vicmsufdest_na15,
         CASE WHEN difal.sim THEN to_char(coalesce(i.valor_icms_uf_remet, 0), 'FM9999999999990.00') END vicmsufremet_na17,
         -- IPI: '07' is the taxed group (its base, rate and value), the others name the CST alone
         CASE WHEN i.cst_ipi IN ('00', '49', '50', '99') THEN '07' WHEN i.cst_ipi IS NOT NULL THEN '08' END tag_ipi,
         -- the IPI base: the goods less the discount with freight and expenses, as the item was taxed
         CASE WHEN i.cst_ipi IN ('00', '49', '50', '99') THEN to_char(CASE WHEN coalesce(i.valor_ipi, 0) > 0
              THEN i.valor_total - coalesce(i.valor_desconto, 0) + coalesce(i.valor_frete, 0) + coalesce(i.valor_seguro, 0)
                   + coalesce(i.valor_outras_despesas, 0) ELSE 0 END, 'FM9999999999990.00') END vbc_o10,
         CASE WHEN i.cst_ipi IN ('00', '49', '50', '99') THEN to_char(coalesce(i.aliquota_ipi, 0), 'FM990.0000') END pipi_o13,
         CASE WHEN i.cst_ipi IN ('00', '49', '50', '99') THEN to_char(coalesce(i.valor_ipi, 0), 'FM9999999999990.00') END vipi_o14,
         -- the IPI a return gives back, with the share of the goods returned (read by name: the
         -- view is made before the item has those columns)
         CASE WHEN coalesce(dv.ipi, 0) > 0 THEN to_char(coalesce(dv.percentual, 0), 'FM990.00') END pdevol_ua02,
         to_char(nullif(dv.ipi, 0), 'FM9999999999990.00') vipidevol_ua04,
         -- the ST owed to the destination state on goods whose ST was retained before
         CASE WHEN substr(i.cst_icms, 2, 2) = '60' THEN to_char(i.base_icms_st, 'FM9999999999990.00') END vbcstdest_n31,
         CASE WHEN substr(i.cst_icms, 2, 2) = '60' AND i.base_icms_st IS NOT NULL
              THEN to_char(coalesce(i.valor_icms_st, 0), 'FM9999999999990.00') END vicmsstdest_n32,
         -- an exonerated ICMS: 1 when it is deducted from the note's value (reason 7), else 0
         CASE WHEN substr(i.cst_icms, 2, 2) IN ('20', '30', '40', '41', '50', '51', '70', '90') AND nullif(i.valor_icms_desonerado, 0) IS NOT NULL
              THEN CASE WHEN i.motivo_desoneracao = 7 THEN '1' ELSE '0' END END inddeduzdeson_n28b,
         -- PIS and COFINS by quantity (CST 03): the quantity and the tax's value
         CASE WHEN i.cst_pis = '03' THEN to_char(i.quantidade, 'FM99999999990.0000') END qbcprod_q10,
         CASE WHEN i.cst_pis = '03' THEN to_char(coalesce(i.valor_pis, 0), 'FM99999999990.0000') END valiqprod_q11,
         CASE WHEN i.cst_cofins = '03' THEN to_char(i.quantidade, 'FM99999999990.0000') END qbcprod_s09,
         CASE WHEN i.cst_cofins = '03' THEN to_char(coalesce(i.valor_cofins, 0), 'FM99999999990.0000') END valiqprod_s10,
         -- the immune paper's RECOPI registration (read by name, as the returned IPI)
         nullif(trim(to_jsonb(i) ->> 'numero_recopi'), '') nrecopi_lb01,
         -- the ST margin of a base by margin (modBCST 4), read by name as the RECOPI number
         CASE WHEN st.sim AND coalesce(i.modalidade_bc_st, 4) = 4
              THEN to_char(nullif((to_jsonb(i) ->> 'percentual_mva_st')::numeric, 0), 'FM990.0000') END pmvast_n19,
         -- the simple regime's ICMS credit, null when zero (read by name as the RECOPI number)
         to_char(nullif((x.j ->> 'aliquota_credito_sn')::numeric, 0), 'FM990.0000') pcredsn_n29,
         to_char(nullif((x.j ->> 'valor_credito_sn')::numeric, 0), 'FM9999999999990.00') vcredicmssn_n30,
         -- the import tax, only when there is one
         CASE WHEN ii.sim THEN to_char(coalesce((x.j ->> 'base_ii')::numeric, 0), 'FM9999999999990.00') END vbc_p02,
         CASE WHEN ii.sim THEN to_char(coalesce((x.j ->> 'valor_despesas_aduaneiras')::numeric, 0), 'FM9999999999990.00') END vdespadu_p03,
         CASE WHEN ii.sim THEN to_char((x.j ->> 'valor_ii')::numeric, 'FM9999999999990.00') END vii_p04,
         CASE WHEN ii.sim THEN to_char(coalesce((x.j ->> 'valor_iof')::numeric, 0), 'FM9999999999990.00') END viof_p05,
         -- the poverty fund's share of the ST charged (inside the ST group) and of the ST retained before
         CASE WHEN fcpst.sim THEN to_char(coalesce((x.j ->> 'base_fcp_st')::numeric, i.base_icms_st, 0), 'FM9999999999990.00') END vbcfcpst_n23a,
         CASE WHEN fcpst.sim THEN to_char(coalesce((x.j ->> 'aliquota_fcp_st')::numeric, 0), 'FM990.0000') END pfcpst_n23b,
         CASE WHEN fcpst.sim THEN to_char((x.j ->> 'valor_fcp_st')::numeric, 'FM9999999999990.00') END vfcpst_n23d,
         CASE WHEN fcpstret.sim THEN to_char(coalesce((x.j ->> 'base_fcp_st_retido')::numeric, i.base_icms_st_retido, 0), 'FM9999999999990.00') END vbcfcpstret_n27a,
         CASE WHEN fcpstret.sim THEN to_char(coalesce((x.j ->> 'aliquota_fcp_st_retido')::numeric, 0), 'FM990.0000') END pfcpstret_n27b,
         CASE WHEN fcpstret.sim THEN to_char((x.j ->> 'valor_fcp_st_retido')::numeric, 'FM9999999999990.00') END vfcpstret_n27d
    FROM kovra_nfe.item_nota_fiscal i
         CROSS JOIN LATERAL (SELECT substr(i.cst_icms, 2, 2) IN ('10', '30', '70')
                                    OR (substr(i.cst_icms, 2, 2) = '90' AND coalesce(i.valor_icms_st, 0) > 0) sim) st
         CROSS JOIN LATERAL (SELECT substr(i.cst_icms, 2, 2) IN ('00', '10', '20', '51', '70', '90')
                                    AND coalesce(i.valor_fcp, 0) > 0 AND coalesce(i.aliquota_fcp, 0) > 0 sim) fcp
         CROSS JOIN LATERAL (SELECT coalesce(i.aliquota_icms_uf_dest, 0) > 0 sim) difal
         CROSS JOIN LATERAL (SELECT (to_jsonb(i) ->> 'valor_ipi_devolvido')::numeric ipi,
                                    (to_jsonb(i) ->> 'percentual_devolucao')::numeric percentual) dv
         CROSS JOIN LATERAL (SELECT to_jsonb(i) j) x
         CROSS JOIN LATERAL (SELECT coalesce((x.j ->> 'valor_ii')::numeric, 0) <> 0 sim) ii
         CROSS JOIN LATERAL (SELECT st.sim AND coalesce((x.j ->> 'valor_fcp_st')::numeric, 0) > 0 sim) fcpst
         CROSS JOIN LATERAL (SELECT substr(i.cst_icms, 2, 2) = '60'
                                    AND coalesce((x.j ->> 'valor_fcp_st_retido')::numeric, 0) > 0 sim) fcpstret;

-- The note's invoice and its duplicates: the receivable titles of its outbound note.
CREATE OR REPLACE VIEW kovra_nfe.vw_fatura2 AS
  SELECT nf.id_nota_fiscal, t.sequencial_titulo_receber, t.parcela, t.data_vencimento, t.valor,
         lpad(row_number() OVER (PARTITION BY nf.id_nota_fiscal ORDER BY t.data_vencimento, t.parcela,
                                 t.sequencial_titulo_receber)::text, 3, '0') ndup_y08,
         to_char(t.data_vencimento, 'YYYY-MM-DD') dvenc_y09,
         to_char(t.valor, 'FM9999999999990.00') vdup_y10
    FROM kovra_nfe.nota_fiscal nf
         JOIN kovra_mat.nota_saida ns ON ns.id_nota_fiscal = nf.id_nota_fiscal
         JOIN kovra_fin.titulo_receber t ON t.sequencial_nota_saida = ns.sequencial_nota_saida;
