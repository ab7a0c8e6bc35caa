/*
 * Drives a carrier's freight bill through saving, changing, deleting and searching, then reads the
 * database back to see what moved. A test begins with Novo, which fills a bill of 100,00 over two
 * notes, edits the data sets if needed, and sends them with Gravar or ApplyUpdates. Cost shares,
 * payables, the carrier's account and the audit log are then compared as joined text. Resposta
 * holds the answer a question will get and Perguntas collects what was asked, so the answer has to
 * be set before the save that asks.
 */
#include "BancoConhecimentos.h"

#include <tuple>

namespace {

using TConhecimentosTest = TBancoConhecimentos;

// 100,00 over notes of 300,00 and 700,00: the first gets 30,00, split
// 10,00 (unit 1,00) and 20,00 (unit 2,50); company "2"'s 0001 keeps its
// cost. Deleting the bill takes every share back out and debits the carrier.
TEST_F(TConhecimentosTest, RateioDoExemploEEstornoNaExclusao) {
    Novo("1");
    ASSERT_EQ(Gravar(), 0);
    EXPECT_TRUE(Perguntas.isEmpty()) << Perguntas.join(u'\n').toStdString();
    // Item ids do not follow the product codes: item 11 carries 20,00 and is product 0002, item 12
    // carries 10,00 and is product 0001. Item 21 is alone on the second note and takes its whole
    // 70,00.
    EXPECT_EQ(FretePorItem(), QStringLiteral("11:20;12:10;21:70"));
    // The third value of each entry is the share per unit: 10,00 / 10 units = 1, 20,00 / 8 = 2,5
    // and 70,00 / 7 = 10. The fourth equals the share over its note's total in percent: 10 / 300 =
    // 3,33, 20 / 300 = 6,67 and 70 / 700 = 10.
    EXPECT_EQ(Custos(), QStringLiteral("1:0001:1:3,33333333333333:12;1:0002:2,5:6,66666666666667:12;"
                                       "1:0003:10:10:12;2:0001:5:0:0"));
    EXPECT_EQ(Conta(), QStringLiteral("F/0042:100"));
    EXPECT_EQ(Linhas(QStringLiteral("select fornecedor_id, acodempresa, valor_nominal, conhecimento_transp_id from "
                                    "contaspagar")),
              QStringLiteral("42:1:100:") + QString::number(Id()));

    const int id = Id();
    // The bill is read back from the database first, so the deletion works on stored rows and not
    // on what Novo left in memory.
    ASSERT_TRUE(Ct->FindByKey(id));
    ASSERT_EQ(Ct->GetItens().RecordCount(), 2);
    EXPECT_EQ(Ct->GetDataSet().FieldByName(QStringLiteral("VR_TOTAL")).DisplayText(), QStringLiteral("100,00"));
    EXPECT_EQ(Ct->GetDataSet().FieldByName(QStringLiteral("DESC_MODELO")).AsString(),
              QStringLiteral("Conhecimento de Transporte Rodoviário de Cargas"));
    Ct->Delete();
    ASSERT_EQ(Gravar(), 0);
    EXPECT_EQ(FretePorItem(), QStringLiteral("11:0;12:0;21:0"));
    EXPECT_EQ(Linhas(QStringLiteral("select acodproduto, nprecocusto from produtos where acodempresa = '1' "
                                    "order by acodproduto")),
              QStringLiteral("0001:0;0002:0;0003:0"));
    EXPECT_EQ(Conta(), QStringLiteral("F/0042:0"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from conhecimento_transp")), QStringLiteral("0"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from contaspagar")), QStringLiteral("0"));
    // The payable is logged before the bill, and ordering by id makes that sequence part of the
    // check. The single arg call fills both %1 marks, since issue and due date are today.
    EXPECT_EQ(Linhas(QStringLiteral("select tipo, observacoes from log_sys order by id")),
              QString::fromUtf8("03:Titulo Excluído: N° Doc: 123 Credor: 42 - TRANSPORTES RAPIDO  Emissão: %1  "
                                "Vencto: %1   Valor: R$   100,00;"
                                "03:Conhecimento de Transporte Excluído - No. Documento: 001234")
                  .arg(FormatDateTime(QStringLiteral("dd/mm/yyyy"), Date())));
}

// Payer "0": the bill is stored, no cost moves.
TEST_F(TConhecimentosTest, FretePorContaDoEmitenteNaoMexeNoCusto) {
    // The costs are compared with their own earlier state, so this holds whatever costs the
    // fixture starts with.
    const QString antes = Custos();
    Novo("0");
    ASSERT_EQ(Gravar(), 0);
    EXPECT_EQ(Custos(), antes);
    EXPECT_EQ(FretePorItem(), QStringLiteral("11:0;12:0;21:0"));
}

// A stored bill is loaded, its total changed and saved: the old shares go
// out and the new total is spread in the same save, and the payable of the
// bill itself is no repetition.
TEST_F(TConhecimentosTest, AlterarOTotalRedistribuiOFrete) {
    Novo("1");
    ASSERT_EQ(Gravar(), 0);
    ASSERT_TRUE(Ct->FindByDocumento(QStringLiteral("08"), 42, QStringLiteral("001234")));
    Ct->Edit();
    Ct->GetDataSet().FieldByName(QStringLiteral("VR_TOTAL")).SetAsFloat(200);
    TClientDataSet& t = Ct->GetContasPagar();
    // The payable has to follow the new total. Left at 100,00 against 200,00, it would make the
    // save ask about the mismatch, as TitulosQueNaoFechamOTotalPerguntam shows.
    t.Edit();
    t.FieldByName(QStringLiteral("VALOR_NOMINAL")).SetAsFloat(200);
    t.Post();
    ASSERT_EQ(Gravar(), 0);
    // The proportions stay and the amounts double: 200,00 gives 60,00 to the first note, split
    // 40,00 and 20,00, and 140,00 to the second.
    EXPECT_EQ(FretePorItem(), QStringLiteral("11:40;12:20;21:140"));
    // The unit shares are 20 / 10 = 2, 40 / 8 = 5 and 140 / 7 = 20. Had the old share stayed in,
    // 0001 would read 1 + 2 = 3.
    EXPECT_EQ(Linhas(QStringLiteral("select acodproduto, nprecocusto from produtos where acodempresa = '1' "
                                    "order by acodproduto")),
              QStringLiteral("0001:2;0002:5;0003:20"));
    // The account ends at 200 and not at 300: the 100,00 credited by the first save counts towards
    // the new value.
    EXPECT_EQ(Conta(), QStringLiteral("F/0042:200"));
}

// 150,00 lowered to 120,00 debits 30,00 as a correction with its audit line.
TEST_F(TConhecimentosTest, ValorDoTituloReduzidoDebitaADiferenca) {
    // The second argument is the payable's value; with 0 the bill brings no payable of its own, so
    // the 150,00 below is the sole title.
    Novo("0", 0);
    NovoTitulo(150);
    // 150,00 does not match the bill's 100,00, so the save asks. The answer stays set for the
    // second save, where 120,00 still differs.
    Resposta = IDYES;
    ASSERT_EQ(Gravar(), 0);
    ASSERT_TRUE(Ct->FindByKey(Id()));
    TClientDataSet& t = Ct->GetContasPagar();
    t.Edit();
    t.FieldByName(QStringLiteral("VALOR_NOMINAL")).SetAsFloat(120);
    t.Post();
    ASSERT_EQ(Gravar(), 0);
    EXPECT_EQ(Conta(), QStringLiteral("F/0042:120"));
    // The original credit is kept and the reduction is a movement of its own: 150 - 30 gives the
    // balance of 120 checked above.
    EXPECT_EQ(Linhas(QStringLiteral("select h.operacao, h.valor, h.descricao from historicocontas h order by h.id")),
              QString::fromUtf8("R:150:CP CT Nº 123/A;D:-30:CORR VALOR DOC Nº 123/A"));
    // The audit text is matched by its beginning and by the change of value, which leaves whatever
    // stands between the two unchecked.
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from log_sys where observacoes starting with "
                                   "'Titulo Alterado (Valor): N° Doc: 123 Credor: 42 - TRANSPORTES RAPIDO' and "
                                   "observacoes containing 'de R$ 150,00 para R$ 120,00'")),
              QStringLiteral("1"));
}

// 99,99 of payables on a bill of 100,00 asks; No stores nothing.
TEST_F(TConhecimentosTest, TitulosQueNaoFechamOTotalPerguntam) {
    Novo("1", 99.99);
    Resposta = IDNO;
    // ApplyUpdates is called directly because a refusal surfaces as EAbort, not as an error count.
    // The rollback that follows is therefore the test's own job, and it must come before the rows
    // are counted.
    EXPECT_THROW(Ct->ApplyUpdates(), EAbort);
    Sessao->RollbackRetaining();
    EXPECT_EQ(Perguntas, QStringList{QStringLiteral("Validar Dados|O valor total dos titulos nao correspondem ao "
                                                    "valor total do documento, deseja continuar mesmo assim?.")});
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from conhecimento_transp")), QStringLiteral("0"));
    EXPECT_EQ(FretePorItem(), QStringLiteral("11:0;12:0;21:0"));
}

// What the bill check refuses, before anything is written.
TEST_F(TConhecimentosTest, ValidacaoRecusaAntesDeGravar) {
    struct Caso {
        const char* Campo;
        QVariant Valor;
        const char* Mensagem;
    };
    // Each case spoils one field of an otherwise valid bill, so the message can be traced to that
    // field. 12345 fails for having five characters, and 0.0005 shows that a positive total too
    // small to matter is treated as zero.
    const Caso casos[] = {
        {"CFOP", QStringLiteral("1102"), "CFOP incompativel com o tipo de documento."},
        {"DOCUMENTO", QStringLiteral("12345"),
         "O formato do número do documento de ter 6 ou 9 caracteres, verifique e tente novamente."},
        {"MODELO", QStringLiteral("55"), "Valor do campo modelo inválido"},
        {"FRETE", QStringLiteral("5"), "Valor do campo tipo de frete inválido"},
        {"VR_TOTAL", 0.0005, "Valor do campo Vr. Total inválido, Não pode ser zero."},
        {"VR_GRIS", -1.0, "Valor do campo Vr. GRIS inválido."},
        {"TRANSPORTADORA_ID", QVariant(), "Informe a transportadora e tente novamente."},
    };
    for (const Caso& c : casos) {
        Novo("1");
        Ct->Edit();
        Ct->GetDataSet().FieldByName(QString::fromLatin1(c.Campo)).SetValue(c.Valor);
        EXPECT_EQ(Erro<uAppCore::EValidationError>([&] { Ct->ApplyUpdates(); }), QString::fromUtf8(c.Mensagem))
            << c.Campo;
        // The refused bill is still pending in memory. Dropping it and looking up a key that no
        // bill has lets the next case start from an empty set.
        Ct->CancelarAtualizacoes();
        Ct->FindByKey(-1);
    }
    // One count after the loop covers the cases together: had a single one been written, it would
    // not be 0.
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from conhecimento_transp")), QStringLiteral("0"));
}

// Shares that would divide by zero are refused before any write.
TEST_F(TConhecimentosTest, RateioRecusaNotaOuQuantidadeZero) {
    // Item 21 carries the second note's whole 70,00, so a quantity of 0 would leave 70,00 / 0 as
    // its unit share.
    Executar(QStringLiteral("update notas_items set nqtde = 0 where id = 21"));
    Novo("1");
    EXPECT_EQ(Erro<uAppCore::EValidationError>([&] { Ct->ApplyUpdates(); }),
              QStringLiteral("A nota 2 tem item com quantidade zero; o frete não pode ser rateado."));
    Ct->CancelarAtualizacoes();
    // The quantity goes back to 7 before the note's value is zeroed, so the second refusal can
    // come from the note's value alone.
    Executar(QStringLiteral("update notas_items set nqtde = 7 where id = 21"));
    Executar(QStringLiteral("update notas set valor_contabil = 0 where id = 2"));
    Ct->FindByKey(-1);
    Novo("1");
    EXPECT_EQ(Erro<uAppCore::EValidationError>([&] { Ct->ApplyUpdates(); }),
              QStringLiteral("O valor contábil da nota 2 é zero; o frete não pode ser rateado."));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from conhecimento_transp")), QStringLiteral("0"));
}

// A note is found by document, series, supplier and model together. 000001 is already on the bill
// that Novo fills, while 000009 is not registered, and each gets its own exception type. After
// both refusals the bill must still hold its two notes and its carrier, so the user can go on
// typing.
TEST_F(TConhecimentosTest, LancarNotaRecusaRepetidaEDesconhecida) {
    Novo("1");
    EXPECT_EQ(Erro<uAppCore::EValidationError>([&] {
                  Ct->LancarNota(QStringLiteral("000001"), QStringLiteral("1"), 7, QStringLiteral("55"));
              }),
              QStringLiteral("O documento já foi lançado."));
    EXPECT_EQ(Erro<uAppCore::ERecNotFoundError>([&] {
                  Ct->LancarNota(QStringLiteral("000009"), QStringLiteral("1"), 7, QStringLiteral("55"));
              }),
              QStringLiteral("Documento não cadastrado."));
    EXPECT_EQ(Ct->GetItens().RecordCount(), 2);
    EXPECT_EQ(Ct->GetDataSet().FieldByName(QStringLiteral("ARAZAOSOCIAL")).AsString(),
              QStringLiteral("TRANSPORTES RAPIDO"));
}

// The notes' total is added up in money: beside the two notes of the bill,
// two of 9.999.999.999.999,99 and one of 0,10 make 20.000.000.001.000,08
// to the centavo (through doubles it came to 20.000.000.001.000,0820).
TEST_F(TConhecimentosTest, OTotalDasNotasSomaEmDinheiro) {
    // The values travel as text and are cast to numeric in the database, so no double rounds them
    // on the way in.
    for (const auto& [id, documento, valor] : {std::tuple{3, "000003", "9999999999999.99"},
                                               std::tuple{4, "000004", "9999999999999.99"},
                                               std::tuple{5, "000005", "0.10"}})
        Executar(QStringLiteral("insert into notas (id, tipo, documento, serie, modelo, acodfornecedor, anomecliente, "
                                "dvenda, valor_contabil, acodempresa) values (:i, 'E', :d, '1', '55', 7, "
                                "'DISTRIBUIDORA SETE', '2026-12-01', cast(:v as numeric(15, 2)), '1')"),
                 {{QStringLiteral("i"), id},
                  {QStringLiteral("d"), QString::fromLatin1(documento)},
                  {QStringLiteral("v"), QString::fromLatin1(valor)}});
    Novo("1", 0);
    for (const char* d : {"000003", "000004", "000005"})
        Ct->LancarNota(QString::fromLatin1(d), QStringLiteral("1"), 7, QStringLiteral("55"));
    // A Currency unit is a ten-thousandth: 300,00 + 700,00 + 2 x 9.999.999.999.999,99 + 0,10 =
    // 20.000.000.001.000,08, times 10000.
    EXPECT_EQ(Ct->TotalNotas(), Currency::FromUnits(200000000010000800));
    NovoTitulo(0.1, "1");
    NovoTitulo(0.2, "2");
    // 0,10 + 0,20 is 3000 units exactly; the same sum in doubles gives 0.30000000000000004.
    EXPECT_EQ(Ct->TotalTitulos(), Currency::FromUnits(3000));
}

// The query lists the current company's bills only, by the text column.
TEST_F(TConhecimentosTest, PesquisarPorObservacaoNaEmpresaAtual) {
    Novo("0");
    Ct->Edit();
    Ct->GetDataSet().FieldByName(QStringLiteral("OBSERVACOES")).SetAsString(QStringLiteral("ENTREGA URGENTE"));
    ASSERT_EQ(Gravar(), 0);
    // This bill belongs to company 2 and its text also begins with ENTREGA, so a search that
    // ignored the company would return 2 below.
    Executar(QStringLiteral("insert into conhecimento_transp (id, acodempresa, documento, modelo, observacoes) "
                            "values (99, '2', '000777', '08', 'ENTREGA NORMAL')"));
    TParamsConsultaCTe p;
    EXPECT_EQ(Ct->Pesquisar(p), 1);
    // Field 7 searches OBSERVACOES. The text is matched from its start: ENTREGA finds the bill and
    // URG does not, unless a typed % lets it match further in.
    p.CampoTexto = 7;
    p.Texto = QStringLiteral("ENTREGA");
    EXPECT_EQ(Ct->Pesquisar(p), 1);
    p.Texto = QStringLiteral("%URG%");
    EXPECT_EQ(Ct->Pesquisar(p), 1);
    p.Texto = QStringLiteral("URG");
    EXPECT_EQ(Ct->Pesquisar(p), 0);
    // Fresh parameters drop the text filter, so the refusal concerns the date comparator alone.
    p = TParamsConsultaCTe();
    p.CampoData = 1;
    p.ComparadorData = 9;
    EXPECT_EQ(Erro<uAppCore::EValidationError>([&] { Ct->Pesquisar(p); }), QStringLiteral("Tipo de comparador inválido"));
}

}  // namespace

namespace {

using TTitulosTest = TBancoConhecimentos;

// What the payables check refuses, row by row, before anything is written;
// a second title with the same document and split is refused while the
// rows are applied, and the rollback leaves nothing.
TEST_F(TTitulosTest, TitulosInvalidosSaoRecusados) {
    struct Caso {
        const char* Campo;
        QVariant Valor;
        const char* Mensagem;
    };
    // As with the bill, one field per case is spoiled. The due date of yesterday falls before the
    // issue date of today, and a missing document number shows as empty brackets in the message.
    const Caso casos[] = {
        {"TIPO_DOC", QStringLiteral("C"), "Erro: Um cheque deve ter o número do banco, agência, conta e cheque."},
        {"BANCO", QStringLiteral("999"), "Banco (999) não cadastrado, cadastre e tente novamente."},
        {"DATA_VENCTO", QVariant::fromValue(TDateTime(Date() - 1)),
         "Erro: A data de emissão não pode ser maior do que a data de vencimento."},
        {"VALOR_NOMINAL", -1.0, "Erro: Valor do campo Vr. Nominal inválido: (-1,00)."},
        {"DOCUMENTO", QVariant(), "Erro: Valor do campo No. Documento inválido: ()."},
    };
    for (const Caso& c : casos) {
        Novo("0");
        TClientDataSet& t = Ct->GetContasPagar();
        t.Edit();
        t.FieldByName(QString::fromLatin1(c.Campo)).SetValue(c.Valor);
        // Post accepts the bad value; the refusal comes when ApplyUpdates checks the rows.
        t.Post();
        EXPECT_EQ(Erro<uAppCore::EValidationError>([&] { Ct->ApplyUpdates(); }), QString::fromUtf8(c.Mensagem))
            << c.Campo;
        Ct->CancelarAtualizacoes();
        Ct->FindByKey(-1);
    }
    // Two titles of 50,00 add up to the bill's 100,00, so no question about the total gets in the
    // way. Both are 123/A, and that is the clash being tested.
    Novo("0", 50);
    NovoTitulo(50);
    Perguntas.clear();
    // A row refused while being applied is reported through the returned error count, not through
    // an exception as in the cases above.
    EXPECT_NE(Ct->ApplyUpdates(), 0);
    EXPECT_EQ(Perguntas, QStringList{QStringLiteral("Erro aplicando alterações|Já existe um documento de contas a "
                                                    "pagar cadastrado para esse transportador: \r\nNo Doc.: 123/A "
                                                    "\r\nVerifique e tente novamente.")});
    // By now part of the save may have reached the database, so the counts below prove the
    // rollback and not merely the refusal.
    Sessao->RollbackRetaining();
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from contaspagar")), QStringLiteral("0"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from conhecimento_transp")), QStringLiteral("0"));
}

}  // namespace
