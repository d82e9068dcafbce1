SELECT 1 / (count(*) = 0)::int FROM information_schema.columns
 WHERE table_schema = 'kovra' AND table_name = 'config_kovra' AND column_default IS NOT NULL
   AND column_name IN ('cnpj_abate_lumaris', 'cnpj_abate_calvisa', 'carvelacp_nova_inscricao', 'carvelacp_novo_endereco',
                       'carvelacp_nova_localidade', 'firma_sif_empresa_9', 'firma_sif_empresa_2', 'firma_sif_empresa_6');
