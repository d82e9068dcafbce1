SELECT 'oracle.link_routine'::regclass;
