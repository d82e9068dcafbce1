SELECT 1 / (count(*) = 4)::int FROM pg_trigger
 WHERE (tgrelid, tgname::text) IN (('kovra_fis.cte_documento'::regclass, 'protege_documento_cte'),
                                   ('kovra_ven.item_saida_produto'::regclass, 'protege_item_nota_documento'),
                                   ('kovra_nfe.nota_fiscal_cce'::regclass, 'protege_carta_correcao'),
                                   ('kovra_pec.frete_ctrc'::regclass, 'protege_documento'));
SELECT 1 / (count(*) = 1)::int FROM kovra.documento_autorizado WHERE tabela = 'kovra_nfe.nota_fiscal' AND protocolo = situacao;
