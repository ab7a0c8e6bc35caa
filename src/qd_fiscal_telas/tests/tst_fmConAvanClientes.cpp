// The customer query on a few customers of the fixture database: the filters
// as a table of what they find (every typed text bound, so an apostrophe
// finds its name), the count of the last search, the mailing labels through
// the capture printer and the collection letters' customers.
#include "../../qd_cadastros_telas/tests/BancoCadastros.h"
#include "VigiaGrade.h"

#include <DateUtils.h>
#include <DBGrids.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <QdTesting.h>
#include <dmConAvanClientesModel.h>
#include <dmConnection.h>
#include <fmConAvanClientes.h>
#include <repMalaDireta.h>
#include <uEtiquetasMalaDireta.h>
#include <uImpressoraRaw.h>
#include <CustomEdit.h>
#include <ztDBCtrls.h>
#include <ztIBQuery.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include <algorithm>
#include <functional>

namespace tst_fmConAvanClientes_impl {

using TModelo = TConAvanClientesModel;
using TFiltros = TConAvanClientesModel::TFiltros;

class TConAvanClientesTest : public TBancoCadastros {
protected:
    TConAvanClientesTest() {
        Direito("CLIENTES");
        Logar(8);
        Executar(QStringLiteral("insert into vendedores (acodvendedor, anome) values (3, 'CARLOS VENDAS')"));
        // 15: the apostrophe, a non-contributor, number 120; 16: no house number, a second address
        // without town; 17: inactive, its account blocked.
        Executar(QStringLiteral(
            "insert into cliente (acodcliente, anome, aapelido, acodempresa, tipo_cadastro, atipo, ind_ie, crt, "
            "dcadastro, dnascimento, ddataultimacompra, nvalorultcompra, vendedor_id, aendereco, nnumero, abairro, "
            "acidade, auf, acep, linativo, bloqueado, classe_abc) values (15, 'JOAO D''AVILA', 'JOAO', '1', 'N', "
            "'F', '9', '1', '2024-03-05', '1980-03-10', '2024-06-01', 80, 3, 'RUA DAS FLORES', 120, 'CENTRO', "
            "'CAMPINAS', 'SP', '13015001', 'F', 'F', 'A')"));
        Executar(QStringLiteral(
            "insert into cliente (acodcliente, anome, acodempresa, tipo_cadastro, atipo, ind_ie, crt, dcadastro, "
            "dnascimento, ddataultimacompra, nvalorultcompra, aendereco, abairro, acidade, auf, acep, aendereco2, "
            "abairro2, acep2, linativo, bloqueado, classe_abc) values (16, 'MARIA SOUZA', '1', 'C', 'J', '1', '3', "
            "'2024-04-01', '1990-03-20', '2024-06-02', 150, 'AV BRASIL', 'VILA NOVA', 'SOROCABA', 'SP', '18000000', "
            "'RUA B', 'JARDIM', '18000001', 'F', 'T', 'C')"));
        Executar(QStringLiteral(
            "insert into cliente (acodcliente, anome, acodempresa, tipo_cadastro, atipo, ind_ie, dcadastro, "
            "aendereco, acidade, auf, linativo, bloqueado) values (17, 'PEDRO ALVES', '1', 'Q', 'F', '2', "
            "'2024-02-01', 'RUA C', 'CAMPINAS', 'MG', 'T', 'F')"));
        Executar(QStringLiteral("insert into contas (id, nome, cliente_id, bloqueada, motivo) "
                                "values (1, 'PEDRO', 17, 'T', 'INADIMPLENTE')"));
    }
    ~TConAvanClientesTest() override {
        delete FTela.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TfrmConAvanClientes::Servicos() = FServicos;
    }

    void Direito(const char* Programa) {
        Executar(QStringLiteral("update or insert into cadprog (acodprograma, adescprograma) values (:p, :p) "
                                "matching (acodprograma)"),
                 {{QStringLiteral("p"), QString::fromLatin1(Programa)}});
        Executar(QStringLiteral("update or insert into tabperm (acodusuario, acodprograma) values (8, :p) "
                                "matching (acodusuario, acodprograma)"),
                 {{QStringLiteral("p"), QString::fromLatin1(Programa)}});
        GravarDireitos(8, "TTTTTT", QString::fromLatin1(Programa));
    }

    static QString Codigos(TDataSet& D) {
        QStringList codigos;
        for (D.First(); !D.Eof(); D.Next()) codigos << D.FieldByName(QStringLiteral("codigo")).AsString();
        D.First();
        codigos.sort();
        return codigos.join(u',');
    }

    TfrmConAvanClientes& Tela() {
        FTela = Abrir<TfrmConAvanClientes>();
        return *FTela;
    }
    // The result on customer Codigo.
    void IrPara(int Codigo) {
        TDataSet& d = FTela->Model().GetDados();
        for (d.First(); !d.Eof(); d.Next())
            if (d.FieldByName(QStringLiteral("codigo")).AsInteger() == Codigo) return;
        ADD_FAILURE() << "customer " << Codigo << " not in the result";
    }

    QPointer<TfrmConAvanClientes> FTela;
    TfrmConAvanClientes::TServicos FServicos = TfrmConAvanClientes::Servicos();
};

struct TCasoFiltro {
    const char* Nome;
    std::function<void(TFiltros&)> Marcar;
    const char* Codigos;
};

const TCasoFiltro CasosFiltro[] = {
    {"nothing", [](TFiltros&) {}, "15,16,17"},
    {"code 15",
     [](TFiltros& f) {
         f.CampoBusca = TModelo::cbCodigo;
         f.TextoBusca = QStringLiteral("15");
     },
     "15"},
    {"blank code adds nothing",
     [](TFiltros& f) {
         f.CampoBusca = TModelo::cbCodigo;
         f.TextoBusca = QStringLiteral("  ");
     },
     "15,16,17"},
    {"apostrophe finds the name", [](TFiltros& f) { f.TextoBusca = QStringLiteral("joao d'a"); }, "15"},
    {"name is a prefix", [](TFiltros& f) { f.TextoBusca = QStringLiteral("SOUZA"); }, ""},
    {"city", [](TFiltros& f) {
         f.CampoBusca = TModelo::cbCidade;
         f.TextoBusca = QStringLiteral("CAMP");
     }, "15,17"},
    {"registered on the day",
     [](TFiltros& f) {
         f.FiltrarDtCadastro = true;
         f.DtCadastroIni = EncodeDate(2024, 3, 5);
     },
     "15"},
    {"registered after the day",
     [](TFiltros& f) {
         f.FiltrarDtCadastro = true;
         f.OperadorDtCadastro = TModelo::opMaior;
         f.DtCadastroIni = EncodeDate(2024, 3, 5);
     },
     "16"},
    {"registered between",
     [](TFiltros& f) {
         f.FiltrarDtCadastro = true;
         f.OperadorDtCadastro = TModelo::opEntre;
         f.DtCadastroIni = EncodeDate(2024, 2, 1);
         f.DtCadastroFin = EncodeDate(2024, 3, 5);
     },
     "15,17"},
    {"last purchase on the day",
     [](TFiltros& f) {
         f.FiltrarDtUltCompra = true;
         f.DtUltCompraIni = EncodeDate(2024, 6, 2);
     },
     "16"},
    {"last value >= 100",
     [](TFiltros& f) {
         f.FiltrarVrUltCompra = true;
         f.OperadorVrUltCompra = TModelo::opMaiorIgual;
         f.VrUltCompra = 100;
     },
     "16"},
    {"last value between 100 and 50 lists nothing",
     [](TFiltros& f) {
         f.FiltrarVrUltCompra = true;
         f.OperadorVrUltCompra = TModelo::opEntre;
         f.VrUltCompra = 100;
         f.VrUltCompraFin = 50;
     },
     ""},
    {"seller 0 adds nothing", [](TFiltros& f) { f.Vendedor = 0; }, "15,16,17"},
    {"seller 3", [](TFiltros& f) { f.Vendedor = 3; }, "15"},
    {"district", [](TFiltros& f) { f.Bairro = QStringLiteral("VILA"); }, "16"},
    {"state", [](TFiltros& f) { f.UF = QStringLiteral("MG"); }, "17"},
    {"agreement", [](TFiltros& f) { f.TipoCadastro = QStringLiteral("C"); }, "16"},
    {"legal person", [](TFiltros& f) { f.TipoPessoa = QStringLiteral("J"); }, "16"},
    {"regime 3", [](TFiltros& f) { f.CRT = QStringLiteral("3"); }, "16"},
    // The registry stores a non-contributor as 9.
    {"non-contributor", [](TFiltros& f) { f.IndicadorIE = QStringLiteral("9"); }, "15"},
    {"birthday in March", [](TFiltros& f) { f.MesAniversario = 3; }, "15,16"},
    {"birthday on 20 March",
     [](TFiltros& f) {
         f.MesAniversario = 3;
         f.DiaAniversario = 20;
     },
     "16"},
    {"blocked", [](TFiltros& f) { f.Bloqueado = QStringLiteral("T"); }, "16"},
    {"inactive only", [](TFiltros& f) { f.SoInativos = true; }, "17"},
    {"price table C", [](TFiltros& f) { f.TabelaPrecos = QStringLiteral("C"); }, "16"},
    {"blocked account with its motive",
     [](TFiltros& f) {
         f.ContaBloqueada = true;
         f.MotivoBloqueio = QStringLiteral("INAD");
     },
     "17"},
    {"blocked account of another motive",
     [](TFiltros& f) {
         f.ContaBloqueada = true;
         f.MotivoBloqueio = QStringLiteral("FRAUDE");
     },
     ""},
};

TEST_F(TConAvanClientesTest, FiltersFindTheirCustomersAndTheCountFollows) {
    TModelo m;
    for (const TCasoFiltro& c : CasosFiltro) {
        SCOPED_TRACE(c.Nome);
        m.Limpar();
        c.Marcar(m.Filtros);
        m.Pesquisar();
        const QString codigos = Codigos(m.GetDados());
        EXPECT_EQ(codigos, QLatin1String(c.Codigos));
        EXPECT_EQ(m.Qtde(), codigos.isEmpty() ? 0 : int(codigos.count(u',') + 1));
    }
}

// A customer with several accounts: 15 two alike (one row), 16 two of different motives (a row each), 17 one.
// For every filter the result, in its order, and the count are those of the statement with a distinct over
// the joined rows that the query used to run.
TEST_F(TConAvanClientesTest, RowsAndCountEqualTheDistinctStatementOverEveryAccount) {
    Executar(QStringLiteral("insert into contas (id, nome, cliente_id, bloqueada) values (2, 'JOAO', 15, 'F')"));
    Executar(QStringLiteral("insert into contas (id, nome, cliente_id, bloqueada) values (3, 'JOAO 2', 15, 'F')"));
    Executar(QStringLiteral("insert into contas (id, nome, cliente_id, bloqueada, motivo) "
                            "values (4, 'MARIA', 16, 'T', 'INADIMPLENTE')"));
    Executar(QStringLiteral("insert into contas (id, nome, cliente_id, bloqueada, motivo) "
                            "values (5, 'MARIA 2', 16, 'T', 'CHEQUE DEVOLVIDO')"));
    const auto linhas = [](TDataSet& D) {
        QStringList r;
        for (D.First(); !D.Eof(); D.Next())
            r << D.FieldByName(QStringLiteral("codigo")).AsString() + u'/' +
                     D.FieldByName(QStringLiteral("conta_bloqueada")).AsString() + u'/' +
                     D.FieldByName(QStringLiteral("motivo_bloqueio_conta")).AsString();
        return r;
    };
    TModelo m;
    for (const TCasoFiltro& c : CasosFiltro) {
        SCOPED_TRACE(c.Nome);
        m.Limpar();
        c.Marcar(m.Filtros);
        m.Pesquisar();
        TztIBQuery antiga;
        antiga.SetDatabase(&Connection->GetDatabase());
        antiga.SetTransaction(&Connection->GetTransaction());
        antiga.Distinto = true;
        antiga.Campos = m.qryDados.Campos;
        antiga.Tabelas = QStringLiteral(
            "cliente c  left join vendedores v on (c.vendedor_id = v.acodvendedor)  left join vendedores cor on "
            "(c.corretor_id = cor.acodvendedor)  left join contas ct on (c.acodcliente = ct.cliente_id)");
        const QString where = m.qryDados.MontarWhere();
        if (!where.isEmpty()) antiga.Condicoes.Add(where);
        antiga.MontarSQL();
        antiga.Params().AssignValues(m.cdsDados.Params());
        antiga.Open();
        const QStringList esperadas = linhas(antiga);
        QStringList obtidas = linhas(m.GetDados());
        EXPECT_EQ(m.Qtde(), esperadas.size());
        // Rows of one customer come in any order; the customers come in code order, as the distinct gave them.
        QStringList codigos;
        for (const QString& l : obtidas) codigos << l.section(u'/', 0, 0);
        QStringList ordenados = codigos;
        std::sort(ordenados.begin(), ordenados.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
        EXPECT_EQ(codigos, ordenados);
        obtidas.sort();
        QStringList esperadasOrdenadas = esperadas;
        esperadasOrdenadas.sort();
        EXPECT_EQ(obtidas, esperadasOrdenadas);
    }
}

TEST_F(TConAvanClientesTest, BadFilterValuesAreRefusedInPortuguese) {
    const std::pair<std::function<void(TFiltros&)>, const char*> casos[] = {
        {[](TFiltros& f) {
             f.CampoBusca = TModelo::cbCodigo;
             f.TextoBusca = QStringLiteral("1' or '1'='1");
         },
         "Informe um código de cliente válido e tente novamente"},
        {[](TFiltros& f) {
             f.FiltrarDtCadastro = true;
             f.OperadorDtCadastro = TModelo::opEntre;
             f.DtCadastroIni = EncodeDate(2024, 2, 1);
         },
         "Informe um período válido e tente novamente"},
    };
    TModelo m;
    for (const auto& [marcar, mensagem] : casos) {
        m.Limpar();
        marcar(m.Filtros);
        try {
            m.Pesquisar();
            ADD_FAILURE() << mensagem;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(mensagem));
        }
    }
}

TEST_F(TConAvanClientesTest, TheScreenCountsTheSecondSearchAloneAndShowsTheRows) {
    TfrmConAvanClientes& t = Tela();
    t.btnPesquisarClick();
    EXPECT_EQ(t.edtQtdRegistros->text(), QStringLiteral("3"));
    t.chkInativos->setChecked(true);
    t.btnPesquisarClick();
    EXPECT_EQ(t.edtQtdRegistros->text(), QStringLiteral("1"));
    t.chkInativos->setChecked(false);
    t.chkIndIE->setChecked(true);
    t.cboIndIE->setCurrentIndex(2);
    t.btnPesquisarClick();
    TDataSet& d = t.Model().GetDados();
    EXPECT_EQ(Codigos(d), QStringLiteral("15"));
    EXPECT_EQ(d.FieldByName(QStringLiteral("codigo")).DisplayText(), QStringLiteral("0000015"));
    EXPECT_EQ(d.FieldByName(QStringLiteral("desc_ind_ie")).AsString().trimmed(), QStringLiteral("Não Contribuinte"));
    EXPECT_EQ(d.FieldByName(QStringLiteral("nome_vendedor")).AsString(), QStringLiteral("CARLOS VENDAS"));
    EXPECT_EQ(d.FieldByName(QStringLiteral("data_cad")).DisplayText(), QStringLiteral("05/03/2024"));
    EXPECT_EQ(d.FieldByName(QStringLiteral("vr_ult_cpa")).DisplayText(), QStringLiteral("80,00"));
    t.edtCodVendedor->SetAsInteger(9);
    t.ConsultarVendedor(t.edtCodVendedor, t.edtNomeVendedor, QStringLiteral("Vendedor não cadastrado"));
    EXPECT_EQ(t.edtNomeVendedor->Text(), QStringLiteral("Vendedor não cadastrado"));
}

// The columns under the groups the console names, the sex back under the
// identification after the person's type, the lone columns under none.
TEST_F(TConAvanClientesTest, ColumnsStandUnderTheirGroups) {
    TfrmConAvanClientes& t = Tela();
    t.btnPesquisarClick();
    QStringList faixas;
    for (const TDBGrid::TTrechoFaixa& f : t.dbgResultados->TrechosFaixas()) faixas << f.Titulo;
    EXPECT_EQ(faixas.join(u'|'),
              QString::fromUtf8("Indentificação|Estatistica|Fiscal|Indentificação|Fiscal||Endereço|Contato|Vendedor|"
                                "Corretor||Conta|||"));
    FotografarWidget(t, QStringLiteral("fmConAvanClientes_grupos"));
}

// More matches than a packet: the grid paints the first rows before the
// count reads every match at the database, and the count then shown is a
// plain count of the same filter's customers, while the rest of the rows are
// still to be fetched.
TEST_F(TConAvanClientesTest, TheGridPaintsTheFirstRowsBeforeTheCountIsAsked) {
    Executar(QStringLiteral(R"(execute block as
declare i integer = 100;
begin
  while (i < 350) do
  begin
    insert into cliente (acodcliente, acodempresa, anome, atipo, tipo_cadastro, linativo, bloqueado)
    values (:i, '1', 'PACOTE ' || :i, 'F', 'N', 'F', 'F');
    i = i + 1;
  end
end)"));
    TfrmConAvanClientes& t = Tela();
    TVigiaGrade vigia(*t.dbgResultados);
    t.Model().qryQtde.BeforeOpen = [&](TDataSet&) { vigia.Abriu(); };
    t.cboCampo->setCurrentIndex(TModelo::cbNome);
    t.edtProcura->SetText(QStringLiteral("pacote"));
    t.btnPesquisarClick();
    EXPECT_EQ(vigia.Aberturas, QList<bool>{true});
    EXPECT_TRUE(t.Model().GetDados().MoreRows());
    const int plana = Consultar(QStringLiteral("select count(*) from cliente where anome like 'PACOTE %'"))[0][0].toInt();
    ASSERT_EQ(plana, 250);
    EXPECT_EQ(t.edtQtdRegistros->text(), QString::number(plana));
    // Asked again (a row moved to), the count is not read twice.
    t.Model().GetDados().Next();
    EXPECT_EQ(vigia.Aberturas.size(), 1);
}

TEST_F(TConAvanClientesTest, CpfAndCnpjAreShownWithTheirMasks) {
    EXPECT_EQ(FormatarCpfCnpj(QStringLiteral("12345678901")), QStringLiteral("123.456.789-01"));
    EXPECT_EQ(FormatarCpfCnpj(QStringLiteral("12345678000195")), QStringLiteral("12.345.678/0001-95"));
    EXPECT_EQ(FormatarCpfCnpj(QString()), QString());
}

// The start of every job: reset, 1/8-inch lines, 10 cpi, draft, five empty lines.
const QByteArray Inicio = QByteArray("\x1B\x40\x1B\x30\x1B\x50\x12\x1B\x78\x00", 10) + QByteArray("\r\n").repeated(5);

QByteArray Etiqueta(const char* Nome, const char* Rua, const char* Bairro, const char* Cidade, const char* Cep) {
    QByteArray b = "\r\n";
    for (const char* l : {Nome, Rua, Bairro, Cidade, Cep}) b += QByteArray(l) + "\r\n";
    return b + "\r\n\r\n";
}

TEST_F(TConAvanClientesTest, LabelsOfOneRowAskHowManyAndSelectedRowsDoNot) {
    TCapturaImpressao captura;
    int perguntas = 0, resposta = 3;
    auto& s = TfrmConAvanClientes::Servicos();
    s.EscolherEndereco = [](int& Tipo) { return Tipo = 1, true; };
    s.PerguntarEtiquetas = [&](int& Quantas) {
        ++perguntas;
        Quantas = resposta;
        return resposta > 0;
    };
    TfrmConAvanClientes& t = Tela();
    t.btnPesquisarClick();
    const QByteArray joao = Etiqueta("JOAO D'AVILA", "RUA DAS FLORES, 120", "CENTRO", "CAMPINAS-SP", "13015001");
    const QByteArray maria = Etiqueta("MARIA SOUZA", "AV BRASIL", "VILA NOVA", "SOROCABA-SP", "18000000");

    IrPara(15);
    t.actImprimirEtiquetasExecute();
    ASSERT_EQ(captura.Jobs().size(), 1);
    EXPECT_EQ(captura.Jobs()[0].Data, Inicio + joao.repeated(3));
    EXPECT_EQ(perguntas, 1);

    TBookmarkList& selecao = t.dbgResultados->SelectedRows();
    IrPara(16);
    selecao.SetCurrentRowSelected(true);
    IrPara(15);
    selecao.SetCurrentRowSelected(true);
    t.actImprimirEtiquetasExecute();
    ASSERT_EQ(captura.Jobs().size(), 2);
    EXPECT_EQ(captura.Jobs()[1].Data, Inicio + maria + joao);
    EXPECT_EQ(perguntas, 1);

    // Cancelled: the job carries only its start.
    selecao.Clear();
    resposta = 0;
    t.actImprimirEtiquetasExecute();
    ASSERT_EQ(captura.Jobs().size(), 3);
    EXPECT_EQ(captura.Jobs()[2].Data, Inicio);
}

TEST_F(TConAvanClientesTest, SecondAddressAndLongLinesFitTheLabel) {
    TCapturaImpressao captura;
    Executar(QStringLiteral("update cliente set aendereco = :r where acodcliente = 15"),
             {{QStringLiteral("r"), QString(50, u'R')}});
    auto& s = TfrmConAvanClientes::Servicos();
    int tipo = 2;
    s.EscolherEndereco = [&](int& Tipo) { return Tipo = tipo, true; };
    s.PerguntarEtiquetas = [](int& Quantas) { return Quantas = 1, true; };
    TfrmConAvanClientes& t = Tela();
    t.btnPesquisarClick();
    IrPara(16);
    t.actImprimirEtiquetasExecute();
    tipo = 1;
    IrPara(15);
    t.actImprimirEtiquetasExecute();
    ASSERT_EQ(captura.Jobs().size(), 2);
    EXPECT_EQ(captura.Jobs()[0].Data, Inicio + Etiqueta("MARIA SOUZA", "RUA B", "JARDIM", "-", "18000001"));
    EXPECT_EQ(captura.Jobs()[1].Data,
              Inicio + Etiqueta("JOAO D'AVILA", QByteArray(40, 'R').constData(), "CENTRO", "CAMPINAS-SP", "13015001"));
}

TEST_F(TConAvanClientesTest, UnknownReportPrinterStopsBeforeAnyJob) {
    TCapturaImpressao captura;
    QdTeste::GravarArquivo(ArquivoConfig, "[Estacao]\r\nID=1\r\n[ImpressoraRelatorios]\r\nNome_Imp_Padrao=NAO EXISTE\r\n");
    LiberarLocalConfig();
    auto& s = TfrmConAvanClientes::Servicos();
    s.EscolherEndereco = [](int& Tipo) { return Tipo = 1, true; };
    s.PerguntarEtiquetas = [](int& Quantas) { return Quantas = 1, true; };
    TfrmConAvanClientes& t = Tela();
    t.btnPesquisarClick();
    EXPECT_EQ(QdTeste::Recusa(Caixas, [&] { t.actImprimirEtiquetasExecute(); }),
              QStringLiteral("Impressora p/ relatórios não definida ou inválida"));
    EXPECT_TRUE(captura.Jobs().isEmpty());
}

TEST_F(TConAvanClientesTest, LettersPreviewTheOverdueCustomersOnly) {
    for (const auto& [id, cliente, vencto] : {std::tuple{1, 15, "2020-01-10"}, std::tuple{2, 16, "2999-01-10"}})
        Executar(QStringLiteral("insert into contasreceber (id, documento, status, data_vencto, cliente_id) "
                                "values (:id, 'D1', 'A', :v, :c)"),
                 {{QStringLiteral("id"), id}, {QStringLiteral("c"), cliente}, {QStringLiteral("v"), QString::fromLatin1(vencto)}});
    Ajustar(QStringLiteral("cobranca_2"), QStringLiteral("Prezado cliente, regularize."));
    QStringList previstos;
    int tipoCarta = -1;
    QString texto;
    auto& s = TfrmConAvanClientes::Servicos();
    s.EscolherEndereco = [](int& Tipo) { return Tipo = 2, true; };
    s.VisualizarCartas = [&](TqrMalaDireta& Cartas) {
        previstos = Cartas.QRStringsBand1->Items;
        tipoCarta = Cartas.TipoEndereco;
        texto = Cartas.qrmObservacao->Lines.join(u'\n');
    };
    TfrmConAvanClientes& t = Tela();
    t.btnPesquisarClick();

    t.mnuMalaDiretaNivel[1]->trigger();
    EXPECT_EQ(Caixas.Ultima(), (QdTeste::TCaixa{QStringLiteral("Selecione pelo menos um cliente!"),
                                                QStringLiteral("Aviso"), MB_OK | MB_ICONWARNING}));
    TBookmarkList& selecao = t.dbgResultados->SelectedRows();
    IrPara(16);
    selecao.SetCurrentRowSelected(true);
    t.mnuMalaDiretaNivel[1]->trigger();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("O cliente selecionado não está em debito com a empresa"));
    EXPECT_TRUE(previstos.isEmpty());

    IrPara(15);
    selecao.SetCurrentRowSelected(true);
    IrPara(17);
    selecao.SetCurrentRowSelected(true);
    t.mnuMalaDiretaNivel[1]->trigger();
    EXPECT_EQ(previstos, QStringList{QStringLiteral("15")});
    EXPECT_EQ(tipoCarta, 2);
    EXPECT_EQ(texto, QStringLiteral("Prezado cliente, regularize."));
}

TEST_F(TConAvanClientesTest, Picture) {
    TfrmConAvanClientes& t = Tela();
    t.chkVrUltCompra->setChecked(true);
    t.cboValorOp->setCurrentIndex(TModelo::opEntre);
    FotografarWidget(t, QStringLiteral("ConAvanClientes_filtros"));
    t.chkVrUltCompra->setChecked(false);
    t.btnPesquisarClick();
    FotografarWidget(t, QStringLiteral("ConAvanClientes_resultados"));
}

}  // namespace tst_fmConAvanClientes_impl
