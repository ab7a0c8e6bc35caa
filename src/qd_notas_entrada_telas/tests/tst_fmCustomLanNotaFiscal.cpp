// The entry base form: a new note's defaults, the participant's data, the
// header checks before a save, the save in one transaction (ids, bases,
// references, the fresh note after it), a failure that leaves nothing, a note
// of 300 items stored and opened again identical, and the recovery file.
#include "LancamentoTeste.h"

#include <DBGrids.h>
#include <ztDBEdits.h>
#include <Dinheiro.h>
#include <SysUtils.h>
#include <uNFe_Util.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <csignal>

namespace {

// A well-formed access key of SP for the note: modulo 11 over the first 43 digits.
QString Chave(const QString& Numero9, const QString& Modelo = QStringLiteral("01")) {
    const QString base = QStringLiteral("35") + QStringLiteral("2612") + QStringLiteral("11222333000181") + Modelo +
                         QStringLiteral("001") + Numero9 + QStringLiteral("1") + QStringLiteral("12345678");
    int soma = 0, peso = 2;
    for (int k = int(base.size()) - 1; k >= 0; --k) {
        soma += base[k].digitValue() * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    const int dv = resto < 2 ? 0 : 11 - resto;
    return base + QString::number(dv);
}

}  // namespace

class LanNotaFiscalTeste : public TLancamentoTeste {};

TEST_F(LanNotaFiscalTeste, NovaNotaComPadroes) {
    TDataSet& d = Form().Dados();
    EXPECT_EQ(d.State(), dsInsert);
    EXPECT_EQ(Form().Caption(), QString::fromUtf8("Lançamento de Notas Fiscais"));
    EXPECT_EQ(Form().edtNumNota->text(), QStringLiteral("0"));
    const QStringList esperado{QStringLiteral("especie=N"), QStringLiteral("astatus=E"), QStringLiteral("modelo=01"),
                               QStringLiteral("tipo=E"),    QStringLiteral("frete=9"),   QStringLiteral("setor_id=1"),
                               QStringLiteral("tipo_nota_id=2"), QStringLiteral("fin_nfe=1"),
                               QStringLiteral("acodempresa=1"), QStringLiteral("valor_contabil=0")};
    QStringList obtido;
    for (const QString& par : esperado) {
        const QString campo = par.section(u'=', 0, 0);
        obtido << campo + u'=' + d.FieldByName(campo).AsString().trimmed();
    }
    EXPECT_EQ(obtido, esperado);
    EXPECT_FALSE(Form().NotaCalculada);
}

TEST_F(LanNotaFiscalTeste, ParticipanteTrazEnderecoELimparApaga) {
    TDataSet& d = Form().Dados();
    d.FieldByName(QStringLiteral("ACODFORNECEDOR")).SetAsInteger(7);
    EXPECT_EQ(d.FieldByName(QStringLiteral("ANOMECLIENTE")).AsString(), QStringLiteral("DISTRIBUIDORA SETE"));
    EXPECT_EQ(d.FieldByName(QStringLiteral("ACGC")).AsString(), QStringLiteral("11222333000181"));
    EXPECT_EQ(d.FieldByName(QStringLiteral("NNUMERO")).AsInteger(), 100);
    // A supplier never changes the ICMS state.
    EXPECT_EQ(Form().UFParticipante, QStringLiteral("SP"));
    EXPECT_EQ(Form().TipoICMS, 1);
    d.FieldByName(QStringLiteral("ACODFORNECEDOR")).Clear();
    for (const char* c : {"ANOMECLIENTE", "AENDERECO", "NNUMERO", "ABAIRRO", "ACIDADE", "AUF", "ACEP", "ACGC"})
        EXPECT_TRUE(d.FieldByName(QLatin1String(c)).IsNull()) << c;
    // A code not registered: the box, and the code cleared.
    d.FieldByName(QStringLiteral("ACODFORNECEDOR")).SetAsInteger(99);
    EXPECT_TRUE(d.FieldByName(QStringLiteral("ACODFORNECEDOR")).IsNull());
    EXPECT_EQ(Mensagens.constLast(),
              QString::fromUtf8("Destinatário/Rementente|Destinatário/Rementente não cadastrado!"));
}

// A customer as participant: the ICMS state and rates by its state and registrations.
TEST_F(LanNotaFiscalTeste, ClienteComoParticipante) {
    NovaRegiao(QStringLiteral("RJ"), 33);
    Executar(QStringLiteral("update regioes set nicmsvenda = 18 where auf = 'SP'"));
    Executar(QStringLiteral("update regioes set nicmsvenda = 12 where auf = 'RJ'"));
    const struct {
        const char* Caso;
        QVariantMap Cliente;
        QString UF;
        int TipoICMS;
        double Aliquota;
        bool Suframa;
    } casos[] = {
        {"mesmo estado", {{QStringLiteral("auf"), QStringLiteral("SP")}}, QStringLiteral("SP"), 1, 18, false},
        {"outro estado sem inscricao", {{QStringLiteral("auf"), QStringLiteral("RJ")}}, QStringLiteral("RJ"), 3, 18,
         false},
        {"outro estado com inscricao e suframa",
         {{QStringLiteral("auf"), QStringLiteral("RJ")},
          {QStringLiteral("atipo"), QStringLiteral("J")},
          {QStringLiteral("acgf"), QStringLiteral("12345678")},
          {QStringLiteral("inscr_suframa"), QStringLiteral("123456789")}},
         QStringLiteral("RJ"), 3, 12, true},
    };
    int codigo = 100;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        NovoCliente(++codigo, QStringLiteral("CLIENTE"), c.Cliente);
        Form().Dados().FieldByName(QStringLiteral("ACODCLIENTE")).SetAsInteger(codigo);
        EXPECT_EQ(Form().UFParticipante, c.UF);
        EXPECT_EQ(Form().TipoICMS, c.TipoICMS);
        EXPECT_DOUBLE_EQ(Form().AliquotaInterestadual, c.Aliquota);
        EXPECT_EQ(Form().ParticipanteSuframa, c.Suframa);
        // A registry row without an address number gives 0.
        EXPECT_EQ(Form().Dados().FieldByName(QStringLiteral("NNUMERO")).AsString(), QStringLiteral("0"));
    }
}

TEST_F(LanNotaFiscalTeste, SetoresOferecidosSemOsReservados) {
    Executar(QStringLiteral("delete from setores_emp"));
    for (int id : {1, 2, 3, 4, 999, 1000, 1001})
        Executar(QStringLiteral("insert into setores_emp (id, nome, acodempresa) values (:i, 'SETOR', '1')"),
                 {{QStringLiteral("i"), id}});
    QStringList ids;
    TDataSet& setores = *Form().dlcbSetores->ListSource()->DataSet();
    for (setores.First(); !setores.Eof(); setores.Next()) ids << setores.FieldByName(QStringLiteral("id")).AsString();
    EXPECT_EQ(ids.join(u','), QStringLiteral("1,4,999"));
}

// A new header CFOP on a note with items: the question, and Yes gives it to every item.
TEST_F(LanNotaFiscalTeste, CFOPDoCabecalhoNosItens) {
    const struct {
        const char* Caso;
        int Itens;
        int Resposta;
        QString CFOPsItens;
        int Perguntas;
    } casos[] = {{"sem itens", 0, IDYES, QString(), 0},
                 {"respondido nao", 2, IDNO, QStringLiteral("1102,1102"), 1},
                 {"respondido sim", 2, IDYES, QStringLiteral("1403,1403"), 1}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        delete FForm;
        FForm = nullptr;
        Cabecalho();
        for (int k = 0; k < c.Itens; ++k) Item(QStringLiteral("0010"), 1, Currency(1));
        Mensagens.clear();
        Respostas = {c.Resposta};
        Form().Dados().FieldByName(QStringLiteral("CFOP")).SetAsString(QStringLiteral("1403"));
        QStringList cfops;
        for (Form().Itens().First(); !Form().Itens().Eof(); Form().Itens().Next())
            cfops << Form().Itens().FieldByName(QStringLiteral("cfop")).AsString();
        EXPECT_EQ(cfops.join(u','), c.CFOPsItens);
        EXPECT_EQ(Mensagens.filter(QStringLiteral("Atualizar CFOP|")).size(), c.Perguntas);
    }
}

TEST_F(LanNotaFiscalTeste, F12AlternaCalculoAutomatico) {
    ASSERT_TRUE(Form().CalculoAutomatico());
    Word tecla = VK_F12;
    Form().FormKeyDown(tecla, TShiftState());
    EXPECT_FALSE(Form().CalculoAutomatico());
    EXPECT_EQ(tecla, 0);
    tecla = VK_F12;
    Form().FormKeyDown(tecla, TShiftState());
    EXPECT_TRUE(Form().CalculoAutomatico());
}

// "&Cancelar": Yes discards the note and its instalments, No keeps everything.
TEST_F(LanNotaFiscalTeste, CancelarAlteracoes) {
    for (const auto& [resposta, itens] : {std::pair{IDNO, 1}, {IDYES, 0}}) {
        SCOPED_TRACE(resposta);
        delete FForm;
        FForm = nullptr;
        Cabecalho();
        Item(QStringLiteral("0010"), 1, Currency(3));
        Form().Parcelas << TContaItemGen();
        Mensagens.clear();
        Respostas = {resposta};
        Form().actDataSetCancel->Execute();
        EXPECT_EQ(Mensagens.value(0), QString::fromUtf8("Cancelar Alterações|Deseja realmente cancelar as alterações?"));
        EXPECT_EQ(Form().Itens().RecordCount(), itens);
        EXPECT_EQ(Form().Parcelas.size(), itens);
        EXPECT_EQ(Form().Dados().FieldByName(QStringLiteral("ACODFORNECEDOR")).IsNull(), itens == 0);
        EXPECT_TRUE(Form().Dados().State() == dsInsert || Form().Dados().State() == dsEdit);
    }
}

// The product registry needs the right "PRODUTOS": without it, "Acesso negado".
TEST_F(LanNotaFiscalTeste, CadastroDoProdutoPedeODireito) {
    Cabecalho();
    Item(QStringLiteral("0010"), 1, Currency(3));
    GravarDireitos(1, "FFFFFF");
    Logar(1);
    Form().actAbrirCadProdutos->Update();
    ASSERT_TRUE(Form().actAbrirCadProdutos->Enabled());
    // Execute would hand the error to the application; the handler itself raises it.
    EXPECT_EQ(ErroDe([&] { Form().actAbrirCadProdutos->OnExecute(*Form().actAbrirCadProdutos); }),
              QStringLiteral("Acesso negado"));
}

// The header checks, each case a change to a note that passes them.
TEST_F(LanNotaFiscalTeste, ChecagensDoCabecalho) {
    Executar(QStringLiteral("insert into notas (id, tipo, documento, modelo, serie, chave_acesso, acodempresa) values "
                            "(900, 'E', 555, '55', '1', :c, '1')"),
             {{QStringLiteral("c"), Chave(QStringLiteral("000000555"))}});
    Executar(QStringLiteral("insert into notas (id, tipo, documento, modelo, serie, chave_acesso, acodempresa) values "
                            "(901, 'S', 556, '55', '1', :c, '1')"),
             {{QStringLiteral("c"), Chave(QStringLiteral("000000556"))}});
    const struct {
        const char* Caso;
        std::function<void(TfrmTesteLanNota&)> Alterar;
        QString Mensagem;  // empty: the checks pass
    } casos[] = {
        {"nota valida", [](TfrmTesteLanNota&) {}, {}},
        {"numero zero", [](TfrmTesteLanNota& F) { F.edtNumNota->setText(QStringLiteral("0")); },
         QString::fromUtf8("Informe o número do documento e tente novamente.")},
        {"modelo 55 serie de um digito",
         [](TfrmTesteLanNota& F) {
             F.Modelo = QStringLiteral("55");
             F.Dados().FieldByName(QStringLiteral("modelo")).SetAsString(QStringLiteral("55"));
             F.edtNumNota->setText(QStringLiteral("123456789"));
         },
         QString::fromUtf8("Qtde de dígitos da série do documento incompatível com o modelo")},
        {"modelo 01 numero de cinco digitos", [](TfrmTesteLanNota& F) { F.edtNumNota->setText(QStringLiteral("12345")); },
         QString::fromUtf8("Qtde de dígitos do número do documento incompatível com o modelo")},
        {"modelo 01 serie A", [](TfrmTesteLanNota& F) { F.edtSerie->setText(QStringLiteral("A")); },
         QString::fromUtf8("Série inválida")},
        {"emissao depois da entrada no mesmo dia",
         [](TfrmTesteLanNota& F) {
             F.Dados().FieldByName(QStringLiteral("DVENDA")).SetAsDateTime(TDateTime(EncodeDate(2026, 12, 10).Value() + 10.0 / 24));
             F.Dados().FieldByName(QStringLiteral("DENTSAID")).SetAsDateTime(TDateTime(EncodeDate(2026, 12, 10).Value() + 9.0 / 24));
         },
         QString::fromUtf8("Data de emissão posterior à data de entrada/saída")},
        {"chave ja lancada na mesma direcao",
         [](TfrmTesteLanNota& F) {
             F.Dados().FieldByName(QStringLiteral("CHAVE_ACESSO")).SetAsString(Chave(QStringLiteral("000000555")));
         },
         QString::fromUtf8("Já existe um documento cadastrado com essa chave de acesso")},
        {"chave de nota da outra direcao passa da repeticao",
         [](TfrmTesteLanNota& F) {
             F.Dados().FieldByName(QStringLiteral("CHAVE_ACESSO")).SetAsString(Chave(QStringLiteral("000000556")));
         },
         // The key goes on to be compared with the note: its number is not this one's.
         QStringLiteral("<numero>")},
        {"CEP invalido com o aviso desligado",
         [](TfrmTesteLanNota& F) { F.Dados().FieldByName(QStringLiteral("ACEP")).SetAsString(QStringLiteral("99999999")); },
         {}},
        {"documento ja lancado",
         [this](TfrmTesteLanNota&) {
             Executar(QStringLiteral("insert into notas (id, tipo, documento, modelo, serie, acodfornecedor, "
                                     "acodempresa) values (902, 'E', 123, '01', '1', 7, '1')"));
         },
         QString::fromUtf8("Esse documento ja foi lançado.")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        delete FForm;
        FForm = nullptr;
        Cabecalho();
        c.Alterar(Form());
        const QString erro = ErroDe([&] { Form().ValidarCabecalho(); });
        if (c.Mensagem.isEmpty()) {
            EXPECT_EQ(erro, QStringLiteral("<nada>"));
        }
        else if (c.Mensagem == QStringLiteral("<numero>"))
            EXPECT_FALSE(erro.contains(QStringLiteral("Já existe"))) << erro.toStdString();
        else
            EXPECT_EQ(erro, c.Mensagem);
    }
}

TEST_F(LanNotaFiscalTeste, ChaveMalFormadaRecusadaAoDigitar) {
    TDataSet& d = Form().Dados();
    const QString boa = Chave(QStringLiteral("000000123"));
    QString ruim = boa;
    ruim[43] = QChar(u'0' + (boa[43].digitValue() + 1) % 10);
    EXPECT_EQ(ErroDe([&] { d.FieldByName(QStringLiteral("CHAVE_ACESSO")).SetAsString(ruim); }),
              QString::fromUtf8("Chave de acesso inválida"));
    EXPECT_TRUE(d.FieldByName(QStringLiteral("CHAVE_ACESSO")).IsNull());
    d.FieldByName(QStringLiteral("CHAVE_ACESSO")).SetAsString(boa);
    EXPECT_EQ(d.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString(), boa);
}

// A stored note: consecutive item ids in grid order, the CST 060 item's net
// value in the other base, references numbered 1, 2, 3 in their order, the
// history row, then the message and a fresh note.
TEST_F(LanNotaFiscalTeste, GravacaoCompleta) {
    Executar(QStringLiteral("set generator notas_items_idgen to 500"));
    Cabecalho();
    Item(QStringLiteral("0010"), 2, Currency(10.5));
    Item(QStringLiteral("0020"), 3, Currency(3.33), QStringLiteral("060"));
    Item(QStringLiteral("0030"), 1, Currency(7), QStringLiteral("040"));
    // In-memory reference numbers out of order: the stored ones follow the rows.
    Form().ProximoRefId = 7;
    TDataSet& nfe = Form().cdsRefNFE;
    nfe.Append();
    nfe.FieldByName(QStringLiteral("CHAVE_ACESSO")).SetAsString(Chave(QStringLiteral("000000777")));
    nfe.Post();
    TDataSet& ecf = Form().cdsRefECF;
    ecf.Append();
    ecf.FieldByName(QStringLiteral("NUM_COO")).SetAsString(QStringLiteral("123456"));
    ecf.FieldByName(QStringLiteral("MODELO")).SetAsString(QStringLiteral("2D"));
    ecf.Post();
    nfe.Append();
    nfe.FieldByName(QStringLiteral("CHAVE_ACESSO")).SetAsString(Chave(QStringLiteral("000000778")));
    nfe.Post();
    Form().PageControl1->setCurrentWidget(Form().tsItens);
    FotografarWidget(Form(), QStringLiteral("lancamento_nota_itens"));
    Form().PageControl1->setCurrentWidget(Form().tsNotasRef);
    FotografarWidget(Form(), QStringLiteral("lancamento_nota_referencias"));
    Form().PageControl1->setCurrentWidget(Form().tsTransportador);
    FotografarWidget(Form(), QStringLiteral("lancamento_nota_transportador"));
    Form().GravarLancamento();

    EXPECT_EQ(Linhas(QStringLiteral("select id, item_id, acodproduto, vr_base_outras_icms, vr_base_isentas_icms, "
                                    "vr_base_nao_trib_icms from notas_items order by item_id")),
              QStringLiteral("501:1:0010:0:0:0;502:2:0020:9,99:0:0;503:3:0030:0:7:0"));
    EXPECT_EQ(Linhas(QStringLiteral("select ref_id, tipo, num_coo from notas_ref order by ref_id")),
              QStringLiteral("1:NFE:;2:ECF:123456;3:NFE:"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from notas_hist")), QStringLiteral("1"));
    EXPECT_EQ(Valor(QStringLiteral("select documento || '/' || serie || '/' || valor_contabil from notas")),
              QStringLiteral("123/1/37.99"));
    EXPECT_EQ(Mensagens.constLast(), QString::fromUtf8("Lançamento de Notas Fiscais|Operação executada com sucesso"));
    EXPECT_EQ(Form().edtNumNota->text(), QStringLiteral("0"));
    EXPECT_EQ(Form().Dados().State(), dsInsert);
    EXPECT_TRUE(Form().Itens().IsEmpty());
    EXPECT_TRUE(Form().cdsNotasRef.IsEmpty());
    EXPECT_FALSE(QFile::exists(Form().GetArquivoRecuperacao()));
}

// "&Gravar" by the note type: the questions about the titles and their category.
TEST_F(LanNotaFiscalTeste, DecisaoDeGravarPeloTipoDeNota) {
    Executar(QStringLiteral("insert into tipos_nota (id, atipo, adescricao) values (1, '01', 'VENDA')"));
    Executar(QStringLiteral("insert into tipos_nota (id, atipo, adescricao) values (3, '05', 'OUTRAS')"));
    for (int tipo : {1, 3})
        Executar(QStringLiteral("insert into tipos_nota_cfops (tipo_id, cfop) values (:t, '1102')"),
                 {{QStringLiteral("t"), tipo}});
    const struct {
        const char* Caso;
        int Tipo;
        bool ComTitulo;
        std::deque<int> Respostas;
        QStringList Perguntas;
        bool Gravada;
    } casos[] = {
        {"compra sem titulos, nao", 2, false, {IDNO}, {QStringLiteral("duplicatas ainda")}, false},
        {"compra sem titulos, sim", 2, false, {IDYES}, {QStringLiteral("duplicatas ainda")}, true},
        {"venda com titulo sem categoria, nao", 1, true, {IDNO}, {QStringLiteral("categoria")}, false},
        {"venda sem titulos", 1, false, {}, {}, true},
        {"outro tipo com titulo", 3, true, {}, {}, true},
    };
    int numero = 200;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        delete FForm;
        FForm = nullptr;
        Cabecalho(QStringLiteral("000") + QString::number(++numero));
        Form().Dados().FieldByName(QStringLiteral("TIPO_NOTA_ID")).SetAsInteger(c.Tipo);
        Item(QStringLiteral("0010"), 1, Currency(10));
        if (c.Tipo != 2) {
            // Other entries than purchases take PIS and COFINS 98.
            TDataSet& i = Form().Itens();
            i.Edit();
            for (const char* campo : {"cst_pis", "cst_cofins"}) i.FieldByName(QLatin1String(campo)).SetAsString(QStringLiteral("98"));
            i.Post();
        }
        if (c.ComTitulo) {
            Form().Titulos().Append();
            Form().Titulos().FieldByName(QStringLiteral("DOCUMENTO")).SetAsString(QStringLiteral("1/1"));
            Form().Titulos().FieldByName(QStringLiteral("VALOR_NOMINAL")).SetAsCurrency(Currency(10));
            Form().Titulos().Post();
        }
        Mensagens.clear();
        Respostas = c.Respostas;
        Form().actGravarExecute();
        QStringList perguntas = Mensagens.filter(QStringLiteral("Aviso|"));
        ASSERT_EQ(perguntas.size(), c.Perguntas.size()) << perguntas.join(u'\n').toStdString();
        for (int k = 0; k < perguntas.size(); ++k) EXPECT_TRUE(perguntas[k].contains(c.Perguntas[k]));
        EXPECT_EQ(Valor(QStringLiteral("select count(*) from notas where documento = :d"), {{QStringLiteral("d"), numero}}),
                  c.Gravada ? QStringLiteral("1") : QStringLiteral("0"));
    }
}

// A return keeps the totals as typed; any other note has them worked out again.
TEST_F(LanNotaFiscalTeste, DevolucaoMantemTotaisDigitados) {
    Executar(QStringLiteral("insert into tipos_nota_cfops (tipo_id, cfop) values (2, '1202')"));
    Executar(QStringLiteral("insert into operacoes (acodnatope, adescnatope) values ('1202', 'DEVOLUCAO')"));
    for (const auto& [cfop, total] : {std::pair{"1202", "50"}, {"1102", "10"}}) {
        SCOPED_TRACE(cfop);
        delete FForm;
        FForm = nullptr;
        Executar(QStringLiteral("delete from notas_items"));
        Executar(QStringLiteral("delete from notas_hist"));
        Executar(QStringLiteral("delete from notas"));
        Cabecalho();
        Respostas = {IDNO};  // the items keep their CFOP
        Form().Dados().FieldByName(QStringLiteral("CFOP")).SetAsString(QString::fromLatin1(cfop));
        Item(QStringLiteral("0010"), 1, Currency(10));
        Form().Itens().First();
        Form().Itens().Edit();
        Form().Itens().FieldByName(QStringLiteral("cfop")).SetAsString(QString::fromLatin1(cfop));
        Form().Itens().Post();
        TDataSet& d = Form().Dados();
        if (d.State() == dsBrowse) d.Edit();
        d.FieldByName(QStringLiteral("NTOTAL")).SetAsCurrency(Currency(50));
        Form().GravarLancamento();
        EXPECT_EQ(Valor(QStringLiteral("select ntotal from notas")), QString::fromLatin1(total));
    }
}

// References: a key already listed under another kind is refused, a model-1
// reference links to the stored note it names and to nothing otherwise.
TEST_F(LanNotaFiscalTeste, ReferenciasChaveRepetidaEVinculo) {
    Executar(QStringLiteral("insert into notas (id, tipo, documento, modelo, serie, acgc, acodempresa) values "
                            "(950, 'S', 4321, '01', '1', '11222333000181', '1')"));
    Cabecalho();
    const QString chave = Chave(QStringLiteral("000000999"));
    TDataSet& cte = Form().cdsRefCTe;
    cte.Append();
    cte.FieldByName(QStringLiteral("CHAVE_ACESSO")).SetAsString(chave);
    cte.Post();
    TDataSet& nfe = Form().cdsRefNFE;
    nfe.Append();
    EXPECT_EQ(ErroDe([&] { nfe.FieldByName(QStringLiteral("CHAVE_ACESSO")).SetAsString(chave); }),
              QString::fromUtf8("Já foi informado um registro com essa mesma chave de acesso, verifique e tente "
                                "novamente."));
    nfe.Cancel();
    TDataSet& nf = Form().cdsRefNF;
    for (const auto& [documento, vinculo] : {std::pair{"4321", "950"}, {"4322", ""}}) {
        SCOPED_TRACE(documento);
        nf.Append();
        EXPECT_EQ(nf.FieldByName(QStringLiteral("MODELO")).AsString(), QStringLiteral("01"));
        nf.FieldByName(QStringLiteral("SERIE")).SetAsString(QStringLiteral("1"));
        nf.FieldByName(QStringLiteral("CNPJ")).SetAsString(QStringLiteral("11222333000181"));
        nf.FieldByName(QStringLiteral("DOCUMENTO")).SetAsString(QString::fromLatin1(documento));
        EXPECT_EQ(nf.FieldByName(QStringLiteral("NOTA_ID_REF")).AsString(), QString::fromLatin1(vinculo));
        nf.Post();
    }
}

// Instalments that do not add up to the note: the question, and No stores nothing.
TEST_F(LanNotaFiscalTeste, ParcelasQueNaoBatemPerguntam) {
    Cabecalho();
    Item(QStringLiteral("0010"), 2, Currency(5));
    TContaItemGen parcela;
    parcela.Valor = Currency(4);
    Form().Parcelas << parcela;
    Respostas = {IDNO};
    ErroDe([&] { Form().GravarLancamento(); });
    EXPECT_TRUE(Mensagens.contains(QString::fromUtf8("Gravação da Nota|Os total das duplicatas (4,00) não bate com o "
                                                     "total da nota (10,00). Continua assim mesmo?")))
        << Mensagens.join(u'\n').toStdString();
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from notas")), QStringLiteral("0"));
    EXPECT_EQ(Form().Itens().RecordCount(), 1);
}

// The third item cannot be written (its description is longer than the
// column): nothing of the note stays, the screen and the recovery file keep it.
TEST_F(LanNotaFiscalTeste, FalhaNoTerceiroItemNaoDeixaNada) {
    Cabecalho();
    Item(QStringLiteral("0010"), 1, Currency(1));
    Item(QStringLiteral("0020"), 1, Currency(2));
    Item(QStringLiteral("0030"), 1, Currency(3), QStringLiteral("000"), QString(600, u'X'));
    const QString arquivo = Form().GetArquivoRecuperacao();
    ASSERT_TRUE(QFile::exists(arquivo));
    EXPECT_NE(ErroDe([&] { Form().GravarLancamento(); }), QStringLiteral("<nada>"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from notas")), QStringLiteral("0"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from notas_items")), QStringLiteral("0"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from notas_hist")), QStringLiteral("0"));
    EXPECT_EQ(Form().Itens().RecordCount(), 3);
    EXPECT_EQ(Form().edtNumNota->text(), QStringLiteral("000123"));
    EXPECT_TRUE(QFile::exists(arquivo));
}

// A layer's failure after the history row too: rolled back whole.
TEST_F(LanNotaFiscalTeste, FalhaDaCamadaDepoisDosItensNaoDeixaNada) {
    Cabecalho();
    Item(QStringLiteral("0010"), 1, Currency(1));
    Form().AoBaixarEstoque = [](int) { throw Exception(QString::fromUtf8("Estoque indisponível")); };
    EXPECT_EQ(ErroDe([&] { Form().GravarLancamento(); }), QString::fromUtf8("Estoque indisponível"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from notas")), QStringLiteral("0"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from notas_ref")), QStringLiteral("0"));
}

namespace {

// The item columns a stored note must bring back as they were typed.
const char* const ColunasComparadas[] = {"item_id", "acodproduto", "descr_servico", "aunidade", "nqtde", "npreco",
                                         "ncalcsubtotal", "vr_liq", "cfop", "cst", "npercicms", "vr_base_icms",
                                         "vr_icms", "cst_pis", "cst_cofins"};

QStringList Retrato(TDataSet& Itens) {
    QStringList linhas;
    for (Itens.First(); !Itens.Eof(); Itens.Next()) {
        QStringList campos;
        for (const char* c : ColunasComparadas) campos << Itens.FieldByName(QLatin1String(c)).AsString();
        linhas << campos.join(u'|');
    }
    return linhas;
}

}  // namespace

TEST_F(LanNotaFiscalTeste, NotaDe300ItensVoltaIgual) {
    Cabecalho();
    const QString produtos[] = {QStringLiteral("0010"), QStringLiteral("0020"), QStringLiteral("0030")};
    for (int k = 1; k <= 300; ++k)
        Item(produtos[k % 3], 1 + k % 7, Currency::FromUnits(12345 + 97 * k), k % 5 == 0 ? QStringLiteral("060")
                                                                                          : QStringLiteral("000"));
    const QStringList antes = Retrato(Form().Itens());
    const QString total = Form().Dados().FieldByName(QStringLiteral("VALOR_CONTABIL")).AsString();
    Form().GravarLancamento();
    ASSERT_EQ(Valor(QStringLiteral("select count(*) from notas_items")), QStringLiteral("300"));

    Form().Dados().FieldByName(QStringLiteral("ACODFORNECEDOR")).SetAsInteger(7);
    Form().edtNumNota->setText(QStringLiteral("123"));
    Form().edtSerie->setText(QStringLiteral("1"));
    ASSERT_TRUE(Form().CarregarNota(7));
    EXPECT_EQ(Retrato(Form().Itens()), antes);
    EXPECT_EQ(Form().Dados().FieldByName(QStringLiteral("VALOR_CONTABIL")).AsString(), total);
    EXPECT_EQ(Form().Dados().FieldByName(QStringLiteral("ANOMECLIENTE")).AsString(), QStringLiteral("DISTRIBUIDORA SETE"));
    EXPECT_EQ(Form().Dados().FieldByName(QStringLiteral("DESC_STATUS")).AsString().trimmed().isEmpty(), false);
    FotografarWidget(Form(), QStringLiteral("lancamento_nota_300_itens"));
}

// Company 2 recorded a note of the same supplier, number and series first,
// of its own product 0010: company 1 opens its own note, each line once, and
// company 2 its own.
TEST_F(LanNotaFiscalTeste, CadaEmpresaAbreSuaNota) {
    NovoProduto(QStringLiteral("0010"), {{QStringLiteral("acodempresa"), QStringLiteral("2")}}, {});
    Executar(QStringLiteral("insert into notas (id, acodempresa, tipo, especie, modelo, serie, documento, "
                            "acodfornecedor, tipo_nota_id, astatus, valor_contabil) values (5, '2', 'E', 'N', '55', "
                            "'1', 123, 7, 2, 'E', 90)"));
    Executar(QStringLiteral("insert into notas_items (nota_id, item_id, acodproduto, nqtde, npreco, astatus) values "
                            "(5, 1, '0010', 9, 10, 'E')"));
    Cabecalho();
    Item(QStringLiteral("0010"), 2, Currency(10));
    Form().GravarLancamento();
    // The same model as the note the screen wrote.
    Executar(QStringLiteral("update notas set modelo = (select modelo from notas where acodempresa = '1') where id = 5"));
    const struct {
        const char* Empresa;
        const char* Quantidades;
    } casos[] = {{"1", "2"}, {"2", "9"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Empresa);
        DefinirEmpresa(c.Empresa, QStringLiteral("SP"));
        // A note just loaded is shown, not edited: its supplier is 7 already.
        if (Form().Dados().State() != dsBrowse)
            Form().Dados().FieldByName(QStringLiteral("ACODFORNECEDOR")).SetAsInteger(7);
        Form().edtNumNota->setText(QStringLiteral("123"));
        Form().edtSerie->setText(QStringLiteral("1"));
        ASSERT_TRUE(Form().CarregarNota(7));
        EXPECT_EQ(Form().Dados().FieldByName(QStringLiteral("ACODEMPRESA")).AsString().trimmed(),
                  QLatin1String(c.Empresa));
        QStringList quantidades;
        TDataSet& i = Form().Itens();
        for (i.First(); !i.Eof(); i.Next()) quantidades << QString::number(i.FieldByName(QStringLiteral("nqtde")).AsFloat());
        EXPECT_EQ(quantidades.join(u';'), QLatin1String(c.Quantidades));
    }
    DefinirEmpresa("1", QStringLiteral("SP"));
}

// Bad input is refused in Portuguese and the note on the screen stays whole.
TEST_F(LanNotaFiscalTeste, EntradaRuimNaoPerdeNada) {
    Cabecalho();
    Item(QStringLiteral("0010"), 2, Currency(5));
    Item(QStringLiteral("0020"), 1, Currency(4));
    const QStringList antes = Retrato(Form().Itens());
    TDataSet& d = Form().Dados();
    EXPECT_EQ(ErroDe([&] { d.FieldByName(QStringLiteral("VALOR_FRETE")).SetAsCurrency(Currency(-1)); }),
              QString::fromUtf8("Não são permitidos números negativos neste campo: (VALOR_FRETE)"));
    EXPECT_EQ(ErroDe([&] { d.FieldByName(QStringLiteral("CFOP")).SetAsString(QStringLiteral("5102")); }),
              QString::fromUtf8("CFOP (5102) incompatível com o tipo de Nota "));
    EXPECT_EQ(d.FieldByName(QStringLiteral("CFOP")).AsString(), QStringLiteral("1102"));
    // A recovery file that cannot be read whole changes nothing.
    const QString arquivo = Form().GetArquivoRecuperacao();
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("lixo que nao e um lancamento");
    f.close();
    Respostas = {IDYES};
    const QString erro = ErroDe([&] { Form().RecuperarLancamento(); });
    EXPECT_TRUE(erro.startsWith(QString::fromUtf8("O arquivo de recuperação"))) << erro.toStdString();
    EXPECT_EQ(Retrato(Form().Itens()), antes);
    EXPECT_EQ(d.FieldByName(QStringLiteral("ACODFORNECEDOR")).AsInteger(), 7);
}

// An apportionment posts every item; the recovery file has them all after it.
TEST_F(LanNotaFiscalTeste, RateioChegaAoArquivoDeRecuperacao) {
    Cabecalho();
    Item(QStringLiteral("0010"), 1, Currency(33.33));
    Item(QStringLiteral("0020"), 1, Currency(33.33));
    Item(QStringLiteral("0030"), 1, Currency(33.34));
    Form().Dados().FieldByName(QStringLiteral("VALOR_FRETE")).SetAsCurrency(Currency(10));
    TClientDataSet arquivo;
    arquivo.LoadFromFile(Form().GetArquivoRecuperacao());
    QStringList fretes;
    TClientDataSet& itens = arquivo.NestedDataSet(QStringLiteral("Itens"));
    for (itens.First(); !itens.Eof(); itens.Next()) fretes << itens.FieldByName(QStringLiteral("VR_FRETE")).AsString();
    EXPECT_EQ(fretes.join(u';'), QStringLiteral("3,33;3,33;3,34"));
}

// The child of the recovery test: types a note and dies without a word.
TEST_F(LanNotaFiscalTeste, DigitarEMorrer) {
    if (qEnvironmentVariableIsEmpty("QD_LAN_MORRER")) GTEST_SKIP() << "only as the recovery test's child";
    qputenv("XDG_DATA_HOME", qgetenv("QD_LAN_MORRER"));
    Cabecalho(QStringLiteral("000321"));
    Item(QStringLiteral("0010"), 4, Currency(2.5));
    Item(QStringLiteral("0030"), 1, Currency(9.9), QStringLiteral("060"));
    std::raise(SIGKILL);
}

TEST_F(LanNotaFiscalTeste, RecuperacaoDepoisDeProcessoMorto) {
    const QString dados = Pasta.Arquivo(QStringLiteral("dados"));
    QProcess filho;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("QD_LAN_MORRER"), dados);
    filho.setProcessEnvironment(ambiente);
    filho.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=LanNotaFiscalTeste.DigitarEMorrer")});
    ASSERT_TRUE(filho.waitForFinished(120000));
    ASSERT_EQ(filho.exitStatus(), QProcess::CrashExit) << filho.readAll().toStdString();

    // The program's data folder, the form's class without "Tfrm", the participant's code.
    const QString arquivo = QDir(dados).filePath(QCoreApplication::applicationName() +
                                                 QStringLiteral("/recuperacao/CustomLanNotaFiscal.7.xml"));
    ASSERT_TRUE(QFile::exists(arquivo));
    EXPECT_EQ(QFileInfo(arquivo).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
    // Typing the participant offers it; Yes brings the note back.
    Form().Dados().FieldByName(QStringLiteral("ACODFORNECEDOR")).SetAsInteger(7);
    Respostas = {IDYES};
    Form().RecuperarLancamento();
    EXPECT_EQ(Mensagens.constLast(), QString::fromUtf8("Recuperar lançamento|Foi detectado um lançamento documento em "
                                                       "andamento, deseja recuperá-lo?"));
    EXPECT_EQ(Form().edtNumNota->text(), QStringLiteral("321"));
    EXPECT_EQ(Retrato(Form().Itens()),
              QStringList({QStringLiteral("1|0010|PRODUTO 0010|UN|4|2,5|10|10|1102|000|18|10|1,8|50|50"),
                           QStringLiteral("2|0030|PRODUTO 0030|UN|1|9,9|9,9|9,9|1102|060|18|0|0|50|50")}));
    // Declined, then kept: the file stays; declined and confirmed: it goes.
    Respostas = {IDNO, IDNO};
    Form().RecuperarLancamento();
    EXPECT_TRUE(QFile::exists(arquivo));
    Respostas = {IDNO, IDYES};
    Form().RecuperarLancamento();
    EXPECT_FALSE(QFile::exists(arquivo));
}
