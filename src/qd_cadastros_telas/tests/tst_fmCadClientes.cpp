#include "BancoCadastros.h"

#include <CustomEdit.h>
#include <DBGrids.h>
#include <KitConsultaCNPJ.h>
#include <QdFotos.h>
#include <QdServidorHttp.h>
#include <QdTesting.h>
#include <QdTelas.h>
#include <Servicos.h>
#include <dmClientesMD.h>
#include <dmConfig.h>
#include <fmDlgAprovCred.h>
#include <fmDlgConsultaSituacaoCliente.h>
#include <fmDlgPesquisaCEP.h>
#include <fmDlgPesquisaCodDesc.h>
#include <fmDlgPesquisaConta.h>
#include <fmDlgPropConta.h>
#include <fmCadClientes.h>
#include <fmDlgCadClienteSimplificado.h>
#include <frEndereco.h>
#include <uAppCoreExcecoes.h>
#include <uQD_Proc.h>
#include <ztButton.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>
#include <ztDBUtils.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QImage>
#include <QRandomGenerator>
#include <QTest>
#include <QToolButton>

#include <QBrush>

#include <gtest/gtest.h>

namespace tst_fmCadClientes_impl {

const char* const Programas[] = {"CLIENTES",    "CEPS",           "CAD_CLI_S_CPF",  "CAD_CLI_S_CNPJ",
                                 "APROVARCRED", "ALT_CLASSE_CLI", "PROPR_CONTA_CLI"};

// Campinas with a postal code, Brazil, and user 9 holding every right on
// the customer programs.
class TfrmCadClientesTest : public TBancoCadastros {
protected:
    TfrmCadClientesTest() {
        for (const char* p : Programas)
            Executar(QStringLiteral("insert into cadprog (acodprograma, adescprograma) values (:p, :p)"),
                     {{QStringLiteral("p"), QString::fromLatin1(p)}});
        Campinas();
        NovoUsuario(9, QStringLiteral("ANA"));
        Direitos("TTTTTT", 9);
    }
    ~TfrmCadClientesTest() override {
        TfrmCadClientes::Servicos() = TfrmCadClientes::ServicosPadrao();
        LiberarLocalConfig();
    }
    void SemDireito(const char* Programa) {
        GravarDireitos(9, "FFFFFF", QString::fromLatin1(Programa));
        Logar(9);
    }
    // A new customer of Campinas, its address filled from the postal code.
    void Novo(TfrmCadClientes* f, const char* Nome, const char* Tipo, const char* Cadastro, const char* Documento) {
        f->actDataSetInsert->Execute();
        TDataSet& d = f->Clientes().GetDataSet();
        d.FieldByName(QStringLiteral("anome")).SetAsString(QString::fromLatin1(Nome));
        d.FieldByName(QStringLiteral("atipo")).SetAsString(QString::fromLatin1(Tipo));
        d.FieldByName(QStringLiteral("tipo_cadastro")).SetAsString(QString::fromLatin1(Cadastro));
        d.FieldByName(QStringLiteral("acep")).SetAsString(QStringLiteral("13015001"));
        d.FieldByName(QString::fromLatin1(*Tipo == 'J' ? "acgc" : "acpf")).SetAsString(QString::fromLatin1(Documento));
    }
    void Gravar(TfrmCadClientes* f) {
        f->AtualizarAcoes();
        f->actDataSetPost->Execute();
    }
    int Clientes() { return Consultar(QStringLiteral("select count(*) from cliente"))[0][0].toInt(); }
    // Customer 5, PEDRO, a normal person, opened on the screen.
    TfrmCadClientes* AbrirPedro() {
        Executar(QStringLiteral("insert into cliente (acodcliente, acodempresa, anome, tipo_cadastro, atipo, nnumero, "
                                "nnumero2) values (5, '1', 'PEDRO', 'N', 'F', 0, 0)"));
        auto* f = Abrir<TfrmCadClientes>();
        f->edtCodigo->SetText(QStringLiteral("5"));
        f->AbrirCodigo();
        return f;
    }
    // A code-and-description search answered with the row of Codigo.
    static int EscolherPorCodigo(TForm& Form, const QString& Codigo) {
        auto& p = dynamic_cast<TfrmDlgPesquisa&>(Form);
        p.cboCampo->setCurrentIndex(TfrmDlgPesquisaCodDesc::CampoPorCodigo);
        emit p.cboCampo->activated(TfrmDlgPesquisaCodDesc::CampoPorCodigo);
        p.edtWhat->SetText(Codigo);
        p.btnPesquisar->Click();
        p.findChild<TztButton*>(QStringLiteral("btnOk"))->Click();
        return int(p.ModalResult());
    }
    QString Mensagem() { return Caixas.Caixas().isEmpty() ? QString() : Caixas.Ultima().Texto; }
    // The customer in edit and its employer's row too (a new one when it has none).
    static TClientDataSet& EditarEmpregador(TfrmCadClientes* f) {
        TClientDataSet& emp = f->Clientes().Empregador();
        f->Clientes().GetDataSet().Edit();
        if (emp.IsEmpty())
            emp.Append();
        else
            emp.Edit();
        return emp;
    }

    QdTeste::TPastaTemporaria FPasta;
};

}  // namespace tst_fmCadClientes_impl

using namespace tst_fmCadClientes_impl;

TEST_F(TfrmCadClientesTest, DocumentRulesOfANormalCustomerFollowTheRights) {
    const struct {
        const char* Nome;
        const char* Tipo;
        const char* Cadastro;
        const char* Documento;
        const char* SemDireito;  // the right the user lacks, if any
        int Resposta;            // to the question, when one comes
        const char* Mensagem;
        bool Gravado;
    } casos[] = {
        {"without CPF and its right", "F", "N", "", "CAD_CLI_S_CPF", 0,
         "Você não tem permissão para cadastrar um cliente s/ CPF.", false},
        {"without CPF, answered no", "F", "N", "", nullptr, IDNO, "CPF não informado. Deseja continuar mesmo assim?",
         false},
        {"without CPF, answered yes", "F", "N", "", nullptr, IDYES, "CPF não informado. Deseja continuar mesmo assim?",
         true},
        {"without CNPJ and its right", "J", "N", "", "CAD_CLI_S_CNPJ", 0,
         "Você não tem permissão para cadastrar um cliente s/ CNPJ.", false},
        {"an invalid CPF", "F", "N", "52998224700", nullptr, 0, "CPF inválido", false},
        {"an invalid CNPJ", "J", "N", "11222333000100", nullptr, 0, "CNPJ inválido", false},
        {"an agreement needs no CPF", "F", "C", "", "CAD_CLI_S_CPF", 0, "", true},
        {"a valid CPF", "F", "N", "52998224725", "CAD_CLI_S_CPF", 0, "", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        Direitos("TTTTTT", 9);
        if (c.SemDireito) SemDireito(c.SemDireito);
        auto* f = Abrir<TfrmCadClientes>();
        Caixas.Limpar();
        if (c.Resposta) Caixas.Responder(c.Resposta);
        const int antes = Clientes();
        Novo(f, c.Nome, c.Tipo, c.Cadastro, c.Documento);
        Gravar(f);
        EXPECT_EQ(Mensagem(), QString::fromUtf8(c.Mensagem));
        EXPECT_EQ(Clientes(), antes + (c.Gravado ? 1 : 0));
        if (!c.Gravado) { EXPECT_EQ(f->Clientes().GetDataSet().State(), dsInsert); }
    }
}

// A save the database refuses (the same CPF as another customer) leaves the
// customer on the screen as typed, to be corrected and saved.
TEST_F(TfrmCadClientesTest, ARefusedSaveKeepsEveryFieldAsTyped) {
    Executar(QStringLiteral("insert into cliente (acodcliente, acodempresa, anome, tipo_cadastro, atipo, acpf, nnumero, "
                            "nnumero2) values (5, '1', 'PEDRO', 'N', 'F', '52998224725', 0, 0)"));
    auto* f = Abrir<TfrmCadClientes>();
    Novo(f, "MARIA DA SILVA", "F", "N", "");
    TDataSet& d = f->Clientes().GetDataSet();
    d.FieldByName(QStringLiteral("aapelido")).SetAsString(QStringLiteral("MARIA"));
    d.FieldByName(QStringLiteral("afone")).SetAsString(QStringLiteral("1932345678"));
    // The CPF typed last, in its edit, as the user does.
    f->edtCPF->setFocus();
    QTest::keyClicks(f->edtCPF, QStringLiteral("52998224725"));
    const auto Texto = [](TDataSet& D, const char* Campo) { return D.FieldByName(QLatin1String(Campo)).AsString().trimmed(); };
    const auto digitado = [&] {
        QStringList v;
        for (const char* c : {"anome", "aapelido", "afone", "acep", "aendereco", "acidade", "acpf"})
            v << Texto(d, c);
        return v.join(u'|');
    };
    const QString esperado = QStringLiteral("MARIA DA SILVA|MARIA|1932345678|13015001|%1|%2|52998224725")
                                 .arg(Texto(d, "aendereco"), Texto(d, "acidade"));
    ASSERT_FALSE(Texto(d, "aendereco").isEmpty());
    Caixas.Limpar();
    Gravar(f);
    EXPECT_EQ(Mensagem(), QString::fromUtf8("Já existe um registro cadastrado com o mesmo CPF"));
    EXPECT_EQ(Clientes(), 1);
    EXPECT_EQ(digitado(), esperado);
    EXPECT_TRUE(::EmEdicao(d));
    EXPECT_EQ(f->edtNome->Text(), QStringLiteral("MARIA DA SILVA"));
    EXPECT_EQ(f->edtCPF->Text(), QStringLiteral("529.982.247-25"));
    // Passing through the code edit, which shows "(Auto)", loads nothing over it.
    f->AbrirCodigo();
    EXPECT_EQ(digitado(), esperado);
    // Corrected, the same customer is saved.
    f->edtCPF->setFocus();
    f->edtCPF->selectAll();
    QTest::keyClicks(f->edtCPF, QStringLiteral("11144477735"));
    Caixas.Limpar();
    Gravar(f);
    EXPECT_EQ(Mensagem(), QString());
    EXPECT_EQ(Consultar(QStringLiteral("select anome, aapelido, afone, acpf from cliente where acodcliente <> 5"))
                  .value(0)
                  .value(0)
                  .toString()
                  .trimmed(),
              QStringLiteral("MARIA DA SILVA"));
    EXPECT_EQ(Clientes(), 2);
}

// A customer abroad ("EX") skips the document and postal-code checks.
TEST_F(TfrmCadClientesTest, ACustomerAbroadSkipsDocumentAndPostalChecks) {
    SemDireito("CAD_CLI_S_CPF");
    auto* f = Abrir<TfrmCadClientes>();
    f->actDataSetInsert->Execute();
    TDataSet& d = f->Clientes().GetDataSet();
    d.FieldByName(QStringLiteral("anome")).SetAsString(QStringLiteral("JOHN SMITH"));
    d.FieldByName(QStringLiteral("auf")).SetAsString(QStringLiteral("EX"));
    d.FieldByName(QStringLiteral("cod_municipio")).SetAsString(QStringLiteral("9999999"));
    Gravar(f);
    EXPECT_EQ(Mensagem(), QString());
    EXPECT_EQ(Clientes(), 1);
}

TEST_F(TfrmCadClientesTest, TheAddressListNeedsExactlyOneMainAddress) {
    auto* f = Abrir<TfrmCadClientes>();
    f->actDataSetInsert->Execute();
    EXPECT_NO_THROW(f->ValidarListaEnderecos(true));  // an empty list needs no main address
    TClientDataSet& e = f->Clientes().Enderecos();
    for (const char* local : {"CASA", "LOJA"}) {
        e.Append();
        e.FieldByName(QStringLiteral("descricao")).SetAsString(QString::fromLatin1(local));
        e.FieldByName(QStringLiteral("acep")).SetAsString(QStringLiteral("13015001"));
        e.FieldByName(QStringLiteral("principal")).SetAsString(QStringLiteral("T"));
        e.Post();
    }
    EXPECT_THROW(f->ValidarListaEnderecos(true), EAbort);
    EXPECT_EQ(Mensagem(), QString::fromUtf8("Só será permitido 1(um) endereço padrão. Verifique e tente novamente"));
    e.First();
    e.Edit();
    e.FieldByName(QStringLiteral("principal")).SetAsString(QStringLiteral("F"));
    e.Post();
    EXPECT_NO_THROW(f->ValidarListaEnderecos(true));
    e.Edit();
    e.FieldByName(QStringLiteral("principal")).SetAsString(QStringLiteral("F"));
    e.Post();
    EXPECT_THROW(f->ValidarListaEnderecos(true), EAbort);
    EXPECT_EQ(Mensagem(), QStringLiteral("Marque um dos endereços como padrão e tente novamente"));
}

TEST_F(TfrmCadClientesTest, AttachmentsAreRecompressedAndRefusedPastTwoMegabytes) {
    auto* f = Abrir<TfrmCadClientes>();
    Novo(f, "MARIA", "F", "N", "52998224725");
    // A photograph-like picture of about 3 MB.
    QImage foto(1600, 1200, QImage::Format_RGB32);
    QRandomGenerator aleatorio(7);
    for (int y = 0; y < foto.height(); ++y)
        for (int x = 0; x < foto.width(); ++x) foto.setPixel(x, y, aleatorio.generate());
    const QString jpeg = FPasta.Arquivo(QStringLiteral("foto.jpg"));
    ASSERT_TRUE(foto.save(jpeg, "JPEG", 95));
    EXPECT_GT(QFile(jpeg).size(), 2097152);
    int tamanhoPedido = 0;
    TfrmCadClientes::Servicos().PreverJpeg = [&](const QString&, int& Tamanho, int& Compressao) {
        tamanhoPedido = Tamanho;
        Tamanho = 40;
        EXPECT_EQ(Compressao, 60);
        return true;
    };
    f->InserirAnexo(QStringLiteral("FOTO DA FACHADA"), jpeg);
    EXPECT_EQ(tamanhoPedido, 100);
    const QString pdf = FPasta.Arquivo(QStringLiteral("contrato.pdf"));
    QdTeste::GravarArquivo(pdf, QByteArray(2097153, 'x'));
    f->InserirAnexo(QStringLiteral("CONTRATO ASSINADO"), pdf);
    EXPECT_EQ(Caixas.Ultima().Titulo, QStringLiteral("Anexar arquivos"));
    EXPECT_EQ(Mensagem(), QStringLiteral("O arquivo selecionado excede o limite de tamanho de 2 MB"));
    Caixas.Limpar();
    // The same subject in another case is refused.
    EXPECT_THROW(f->InserirAnexo(QStringLiteral("foto da fachada"), pdf), EAbort);
    EXPECT_EQ(Mensagem(), QString::fromUtf8("Já existe um anexo com este mesmo assunto/descrição, informe outro e "
                                            "tente novamente."));
    Caixas.Limpar();
    Gravar(f);
    ASSERT_EQ(Mensagem(), QString());
    const auto anexos = Consultar(QStringLiteral("select descricao, nome_arquivo, octet_length(conteudo), usuario_id "
                                                 "from cliente_anexos"));
    ASSERT_EQ(anexos.size(), 1);
    EXPECT_EQ(anexos[0][0].toString() + u'|' + anexos[0][1].toString() + u'|' + anexos[0][3].toString(),
              QStringLiteral("FOTO DA FACHADA|foto.jpg|9"));
    EXPECT_LE(anexos[0][2].toLongLong(), 2097152);
    EXPECT_GT(anexos[0][2].toLongLong(), 0);
}

TEST_F(TfrmCadClientesTest, ApprovedCreditCreatesTheCustomersAccountOnlyOnce) {
    Executar(QStringLiteral("insert into contas (id, nome, tipo, acodempresa) values (40, 'CLIENTES', 'G', '1')"));
    auto* f = AbrirPedro();
    int aprovados = 0;
    TfrmCadClientes::Servicos().AprovarCredito = [&](Currency& Limite, QVariant& Grupo) {
        ++aprovados;
        Limite = Currency(1500.25);
        Grupo = 40;
        return true;
    };
    f->AtualizarAcoes();
    f->actAprovarCredito->Execute();
    EXPECT_EQ(aprovados, 1);
    EXPECT_EQ(Mensagem(), QString());
    const auto contas = Consultar(QStringLiteral("select nome, numero, tipo, cast(limite as varchar(20)), check_limite, "
                                                 "permite_saldo_negat, cast(saldo as varchar(20)), grupo_id from contas where cliente_id = 5"));
    ASSERT_EQ(contas.size(), 1);
    QStringList valores;
    for (const QVariant& v : contas[0]) valores << v.toString().trimmed();
    EXPECT_EQ(valores.join(u'|'), QStringLiteral("C/0005|5|D|1500.25|T|F|0.00|40"));
    f->actAprovarCredito->Execute();
    EXPECT_EQ(aprovados, 1);
    EXPECT_EQ(Mensagem(), QString::fromUtf8("O crédito deste cliente já foi aprovado"));
    // A customer being changed must be saved first.
    Executar(QStringLiteral("delete from contas where cliente_id = 5"));
    f->Clientes().GetDataSet().Edit();
    f->actAprovarCredito->Execute();
    EXPECT_EQ(aprovados, 1);
    EXPECT_EQ(Mensagem(), QString::fromUtf8("Você deve salvar antes de aprovar o crédito"));
}

TEST_F(TfrmCadClientesTest, AccountPropertiesNeedTheRightAndAnAccount) {
    auto* f = AbrirPedro();
    QList<int> abertas;
    TfrmCadClientes::Servicos().PropriedadesConta = [&](int Conta) { abertas << Conta; };
    SemDireito("PROPR_CONTA_CLI");
    Executar(QStringLiteral("update cadprog set adescprograma = 'Propriedades da conta' "
                            "where acodprograma = 'PROPR_CONTA_CLI'"));
    f->actConta->Execute();
    EXPECT_EQ(Mensagem(), QString::fromUtf8("Acesso negado. Por favor, solicite acesso à opção \"Propriedades da "
                                            "conta\" ao Administrador do sistema"));
    Direitos("TTTTTTT", 9);
    Logar(9);
    f->actConta->Execute();
    EXPECT_EQ(Mensagem(), QStringLiteral("Este cliente ainda não tem conta"));
    // The account made after the customer was opened is found.
    Executar(QStringLiteral("insert into contas (id, nome, numero, tipo, cliente_id, acodempresa) values "
                            "(41, 'C/0005', '5', 'D', 5, '1')"));
    f->actConta->Execute();
    EXPECT_EQ(abertas, QList<int>{41});
}

TEST_F(TfrmCadClientesTest, SituationOpensForTheOpenCustomerOnly) {
    auto* f = Abrir<TfrmCadClientes>();
    QList<int> consultados;
    TfrmCadClientes::Servicos().ConsultarSituacao = [&](int Cliente) { consultados << Cliente; };
    f->actSituacao->Execute();
    EXPECT_TRUE(consultados.isEmpty());
    delete FForm;
    f = AbrirPedro();
    TfrmCadClientes::Servicos().ConsultarSituacao = [&](int Cliente) { consultados << Cliente; };
    f->actSituacao->Execute();
    EXPECT_EQ(consultados, QList<int>{5});
}

// Each code shows its name beside it: known, blank or of the wrong kind (blank).
TEST_F(TfrmCadClientesTest, RelatedCodesShowTheirNames) {
    for (const char* sql :
         {"insert into vendedores (acodvendedor, anome, atipo_vendedor, acodempresa) values (3, 'JOAO VENDEDOR', 'V', '1')",
          "insert into vendedores (acodvendedor, anome, atipo_vendedor, acodempresa) values (4, 'RITA CORRETORA', 'C', '1')",
          "insert into grupos_clientes (codigo, acodempresa, descricao) values (2, '1', 'ATACADO')",
          "insert into cliente (acodcliente, acodempresa, anome, tipo_cadastro, atipo, nnumero, nnumero2) "
          "values (7, '1', 'CONVENIO DA PREFEITURA', 'C', 'F', 0, 0)",
          "insert into fornecedor (acodfornecedor, arazaosocial, atipocadastro) values (20, 'RAPIDO CARGAS', 'T')",
          "insert into fornecedor (acodfornecedor, arazaosocial, atipocadastro) values (21, 'FABRICA SA', 'F')",
          "insert into contas (id, nome, numero, tipo, acodempresa) values (30, 'CONSIGNADOS', '300', 'C', '1')",
          "insert into formas_pgto (id, codigo, descricao, flags, linativo) values (105, '05', 'BOLETO', 0, 'F')",
          "insert into formas_pgto (id, codigo, descricao, flags, linativo) values (106, '06', 'CHEQUE', 0, 'T')",
          "insert into formas_pgto (id, codigo, descricao, flags, linativo) values (107, '07', 'TROCO', 2, 'F')",
          "insert into perfis_pgto (id, codigo, descricao) values (3, 30, 'A PRAZO')",
          "insert into bancos (acodbanco, adescricao) values ('001', 'BANCO DO BRASIL')"})
        Executar(QString::fromUtf8(sql));
    auto* f = AbrirPedro();
    TDataSet& d = f->Clientes().GetDataSet();
    d.Edit();
    const struct {
        const char* Campo;
        const char* Rotulo;
        QVariant Codigo;
        const char* Nome;
    } casos[] = {
        {"vendedor_id", "edtVendedorNome", 3, "JOAO VENDEDOR"},
        {"vendedor_id", "edtVendedorNome", QVariant(), ""},
        {"corretor_id", "edtCorretorNome", 4, "RITA CORRETORA"},
        {"grupo_id", "edtGrupoNome", 2, "ATACADO"},
        {"parent_id", "edtConvenioNome", 7, "CONVENIO DA PREFEITURA"},
        {"parent_id", "edtConvenioNome", 5, ""},  // a normal customer is no agreement
        {"transportadora_id", "edtTransportadoraNome", 20, "RAPIDO CARGAS"},
        {"transportadora_id", "edtTransportadoraNome", 21, ""},
        {"conta_credito_id", "edtContaCreditoNome", 30, "300 - CONSIGNADOS"},
        {"conta_credito_id", "edtContaCreditoNome", QVariant(), ""},
        {"pagamento", "edtFormaPgtoPadraoNome", "05", "BOLETO"},
        {"pagamento", "edtFormaPgtoPadraoNome", "5", ""},   // the code is text
        {"pagamento", "edtFormaPgtoPadraoNome", "06", ""},  // inactive
        {"pagamento", "edtFormaPgtoPadraoNome", "07", ""},  // the system's own
        {"perfil_pgto_id", "edtPerfilPgtoNome", 3, "A PRAZO"},
        {"perfil_pgto_id", "edtPerfilPgtoNome", 30, ""},  // its code is not its key
        {"acodbanco", "edtBancoNome", "001", "BANCO DO BRASIL"},
        {"acodbanco", "edtBancoNome", "1", ""},
        {"acodbanco", "edtBancoNome", QVariant(), ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.Campo) + " " + c.Codigo.toString().toStdString());
        d.FieldByName(QLatin1String(c.Campo)).SetValue(c.Codigo);
        auto* rotulo = f->findChild<QLabel*>(QLatin1String(c.Rotulo));
        ASSERT_NE(rotulo, nullptr);
        EXPECT_EQ(rotulo->text(), QString::fromUtf8(c.Nome));
    }
    // Opening the customer again shows the names of what was saved.
    d.FieldByName(QStringLiteral("vendedor_id")).SetAsInteger(3);
    f->Clientes().Post();
    Executar(QStringLiteral("update vendedores set anome = 'JOAO DA SILVA' where acodvendedor = 3"));
    f->AbrirCodigo();
    EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("edtVendedorNome"))->text(), QStringLiteral("JOAO DA SILVA"));
    d.Edit();
    for (const auto& [campo, valor] :
         {std::pair{"parent_id", "7"}, std::pair{"transportadora_id", "20"}, std::pair{"corretor_id", "4"},
          std::pair{"conta_credito_id", "30"}, std::pair{"pagamento", "05"}, std::pair{"perfil_pgto_id", "3"},
          std::pair{"acodbanco", "001"}})
        d.FieldByName(QLatin1String(campo)).SetAsString(QLatin1String(valor));
    for (const auto& [aba, foto] : {std::pair{3, "fmCadClientes_outros"}, std::pair{5, "fmCadClientes_credito"},
                                    std::pair{8, "fmCadClientes_geral"}}) {
        f->PageControl1->setCurrentIndex(aba);
        FotografarWidget(*f, QLatin1String(foto));
    }
}

TEST_F(TfrmCadClientesTest, PrintingWithoutTheRightShowsTheBoxAndPrintsNothing) {
    SemDireito("CLIENTES");
    GravarDireitos(9, "TTTTTF", QStringLiteral("CLIENTES"));
    Logar(9);
    auto* f = Abrir<TfrmCadClientes>();
    int impressos = 0;
    TfrmCadClientes::Servicos().ImprimirFicha = [&](int) { ++impressos; };
    f->actImprimir->OnExecute(*f->actImprimir);  // whatever enables the button
    EXPECT_EQ(Caixas.Ultima().Titulo + u'|' + Mensagem(), QStringLiteral("Imprimir|Acesso negado"));
    EXPECT_EQ(impressos, 0);
}

TEST_F(TfrmCadClientesTest, PostalCodeChosenInAFrameFillsItsAddressAndCopyFillsTheOther) {
    auto* f = Abrir<TfrmCadClientes>();
    Novo(f, "MARIA", "F", "N", "52998224725");
    TDataSet& d = f->Clientes().GetDataSet();
    d.FieldByName(QStringLiteral("acep")).Clear();
    auto dados = std::make_shared<TBundle>();
    dados->SetString(QStringLiteral("cep"), QStringLiteral("13015001"));
    f->CEPSelecionado(f->fmeEndereco2, dados);
    EXPECT_EQ(d.FieldByName(QStringLiteral("acep")).AsString(), QString());
    EXPECT_EQ(d.FieldByName(QStringLiteral("aendereco2")).AsString() + u'|' +
                  d.FieldByName(QStringLiteral("acidade2")).AsString() + u'|' +
                  d.FieldByName(QStringLiteral("cod_municipio2")).AsString(),
              QStringLiteral("RUA BARAO DE JAGUARA|CAMPINAS|3509502"));
    f->CEPSelecionado(f->fmeEndereco1, dados);
    d.FieldByName(QStringLiteral("nnumero")).SetAsInteger(12);
    d.FieldByName(QStringLiteral("auf2")).Clear();
    f->CopiarEndereco();
    EXPECT_EQ(d.FieldByName(QStringLiteral("auf2")).AsString() + u'|' +
                  d.FieldByName(QStringLiteral("nnumero2")).AsString(),
              QStringLiteral("SP|12"));
    FotografarWidget(*f, QStringLiteral("fmCadClientes"));
}

TEST_F(TfrmCadClientesTest, CompanyDataComeFromTheLookUpOnlyForAKnownCity) {
    auto* f = Abrir<TfrmCadClientes>();
    Novo(f, "VELHO NOME", "J", "N", "");
    TDataSet& d = f->Clientes().GetDataSet();
    int consultas = 0;
    QString cidade = QStringLiteral("Campinas");
    TfrmCadClientes::Servicos().ConsultarCNPJ = [&](const QString& CNPJ, IBundlePtr& Dados) {
        ++consultas;
        EXPECT_EQ(CNPJ, QStringLiteral("11222333000181"));
        Dados = std::make_shared<TBundle>();
        for (const auto& [chave, valor] :
             {std::pair{"situacao", "ATIVA"}, std::pair{"razao_social", "ACME LTDA"}, std::pair{"fantasia", "ACME"},
              std::pair{"cep", "13.015-001"}, std::pair{"endereco", "RUA DR. QUIRINO"}, std::pair{"numero", "S/N"},
              std::pair{"bairro", "CENTRO"}, std::pair{"uf", "SP"}, std::pair{"complemento", "SALA 2"}})
            Dados->SetString(QLatin1String(chave), QLatin1String(valor));
        Dados->SetString(QStringLiteral("cidade"), cidade);
        return true;
    };
    const struct {
        const char* Tipo;
        const char* CNPJ;
        const char* Mensagem;
    } casos[] = {
        {"F", "", "Atenção! A Receita federal desativou este serviço. Consequentemente, não é possível realizar a "
                  "consulta de CPF por este canal"},
        {"J", "", "Informe um CNPJ válido e tente novamente"},
        {"J", "11222333000100", "O CNPJ informado é inválido"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Mensagem);
        d.FieldByName(QStringLiteral("atipo")).SetAsString(QString::fromLatin1(c.Tipo));
        d.FieldByName(QStringLiteral("acgc")).SetAsString(QString::fromLatin1(c.CNPJ));
        f->CarregarDadosCNPJ();
        EXPECT_EQ(Mensagem(), QString::fromUtf8(c.Mensagem));
    }
    EXPECT_EQ(consultas, 0);
    d.FieldByName(QStringLiteral("acgc")).SetAsString(QStringLiteral("11222333000181"));
    cidade = QStringLiteral("Atlantida");
    f->CarregarDadosCNPJ();
    EXPECT_EQ(Mensagem(), QStringLiteral("Cidade não localizada: Atlantida-SP"));
    EXPECT_EQ(d.FieldByName(QStringLiteral("anome")).AsString(), QStringLiteral("VELHO NOME"));
    Caixas.Limpar();
    cidade = QStringLiteral("Campinas");
    f->CarregarDadosCNPJ();
    EXPECT_EQ(Mensagem(), QString());
    QStringList valores;
    for (const char* campo : {"anome", "aapelido", "acep", "aendereco", "nnumero", "aponto_referencia", "cod_municipio"})
        valores << d.FieldByName(QLatin1String(campo)).AsString();
    EXPECT_EQ(valores.join(u'|'), QStringLiteral("ACME LTDA|ACME|13015001|RUA DR. QUIRINO|0|SALA 2|3509502"));
    EXPECT_EQ(consultas, 2);
}

// The real look-up against the provider's layout on loopback: what it finds
// fills the customer; a refusal is shown and changes nothing.
TEST_F(TfrmCadClientesTest, TheCompanyLookUpFillsTheCustomerOrChangesNothing) {
    QdTeste::TServidorHttp servidor;
    servidor.Rota("GET", "/api/cnpj/v1/11222333000181",
                  QdTeste::TRespostaHttp::Json(200, R"({"cnpj": "11222333000181",
        "razao_social": "COMERCIAL DE FERRAGENS SAO JOAO LTDA", "nome_fantasia": "FERRAGENS SAO JOAO",
        "descricao_situacao_cadastral": "ATIVA", "descricao_tipo_logradouro": "RUA", "logradouro": "BARAO DE JAGUARA",
        "numero": "1250", "complemento": "SALA 2", "bairro": "CENTRO", "cep": "13015001", "uf": "SP",
        "municipio": "CAMPINAS", "ddd_telefone_1": "1932345678"})"));
    servidor.Rota("GET", "/api/cnpj/v1/11444777000161",
                  QdTeste::TRespostaHttp::Json(404, R"({"message":"CNPJ não encontrado.","type":"not_found"})"));
    servidor.Rota("GET", "/api/cnpj/v1/34028316000103", QdTeste::TRespostaHttp::Texto(500, "<html>erro</html>"));
    SetFabricaConsultaCNPJ([&servidor] {
        auto consulta = std::make_shared<TKitConsultaCNPJ>();
        consulta->Endereco = servidor.Endereco() + u'/';
        return consulta;
    });
    struct TRestaurar {
        ~TRestaurar() { SetFabricaConsultaCNPJ({}); }
    } restaurar;
    auto* f = Abrir<TfrmCadClientes>();
    Novo(f, "VELHO NOME", "J", "N", "");
    TDataSet& d = f->Clientes().GetDataSet();
    const auto linha = [&d] {
        QStringList valores;
        for (const char* campo : {"acgc", "anome", "aendereco", "nnumero", "acidade"})
            valores << d.FieldByName(QLatin1String(campo)).AsString();
        return valores.join(u'|');
    };
    const struct {
        const char* CNPJ;
        const char* Mensagem;
    } recusas[] = {
        {"11444777000161", "CNPJ 11444777000161 não encontrado na Receita Federal."},
        {"34028316000103", "O serviço de consulta de CNPJ respondeu com erro (HTTP 500). Tente novamente mais tarde."},
    };
    for (const auto& r : recusas) {
        SCOPED_TRACE(r.CNPJ);
        Caixas.Limpar();
        d.FieldByName(QStringLiteral("acgc")).SetAsString(QString::fromLatin1(r.CNPJ));
        const QString antes = linha();
        f->CarregarDadosCNPJ();
        EXPECT_EQ(Caixas.Ultima().Titulo + u'|' + Mensagem(), QStringLiteral("Cadastro de clientes|") + QString::fromUtf8(r.Mensagem));
        EXPECT_EQ(linha(), antes);
    }
    Caixas.Limpar();
    d.FieldByName(QStringLiteral("acgc")).SetAsString(QStringLiteral("11222333000181"));
    f->CarregarDadosCNPJ();
    EXPECT_EQ(Mensagem(), QString());
    EXPECT_EQ(linha(), QStringLiteral("11222333000181|COMERCIAL DE FERRAGENS SAO JOAO LTDA|RUA BARAO DE JAGUARA|1250|CAMPINAS"));
}

// An attachment opens from a private copy whose name cannot leave its folder.
TEST_F(TfrmCadClientesTest, AnAttachmentOpensFromAPrivateCopyWithASafeName) {
    auto* f = Abrir<TfrmCadClientes>();
    Novo(f, "MARIA", "F", "N", "52998224725");
    TClientDataSet& anexos = f->Clientes().Anexos();
    QdTeste::TShellRoteirizado shell;
    const struct {
        const char* Guardado;
        const char* Aberto;
    } casos[] = {
        {"contrato.pdf", "contrato.pdf"},
        {"../../../home/ana/.bashrc", "bashrc"},
        {"..\\..\\Windows\\win.ini", "win.ini"},
        {"nota fiscal;rm -rf $HOME.txt", "nota fiscal_rm -rf _HOME.txt"},
        {"", "anexo"},
        {"contrato.pdf", "contrato.pdf"},  // the same name again does not overwrite the first copy
    };
    QStringList caminhos;
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Guardado);
        const QByteArray conteudo = "conteudo " + QByteArray::number(++n);
        anexos.Append();
        anexos.FieldByName(QStringLiteral("descricao")).SetAsString(QStringLiteral("ANEXO %1").arg(n));
        anexos.FieldByName(QStringLiteral("nome_arquivo")).SetAsString(QString::fromLatin1(c.Guardado));
        anexos.FieldByName(QStringLiteral("conteudo")).SetAsBytes(conteudo);
        anexos.Post();
        const QString caminho = f->AbrirAnexo();
        ASSERT_FALSE(caminho.isEmpty());
        EXPECT_EQ(QFileInfo(caminho).fileName(), QString::fromLatin1(c.Aberto));
        EXPECT_TRUE(QFileInfo(caminho).absolutePath().startsWith(QDir::tempPath() + QStringLiteral("/quindora-anexos-")));
        EXPECT_EQ(QdTeste::LerArquivo(caminho), conteudo);
        EXPECT_EQ(shell.Abertos.last(), caminho);
        caminhos << caminho;
    }
    EXPECT_EQ(QdTeste::LerArquivo(caminhos.first()), QByteArray("conteudo 1"));
    EXPECT_NE(caminhos.first(), caminhos.last());
    // Only its owner reads the folder of the copies.
    const QFileInfo pasta(QFileInfo(caminhos.first()).absolutePath() + QStringLiteral("/.."));
    EXPECT_EQ(pasta.permissions() & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());
}

// The approved payment forms: an inactive one in red, the others not.
TEST_F(TfrmCadClientesTest, InactivePaymentFormsAreRed) {
    for (const char* sql : {"insert into formas_pgto (id, codigo, descricao, flags, linativo) values (101, '01', 'DINHEIRO', 4, 'F')",
                            "insert into formas_pgto (id, codigo, descricao, flags, linativo) values (106, '06', 'CHEQUE', 0, 'T')"})
        Executar(QString::fromLatin1(sql));
    Executar(QStringLiteral("insert into cliente (acodcliente, acodempresa, anome, tipo_cadastro, atipo, nnumero, "
                            "nnumero2) values (5, '1', 'PEDRO', 'N', 'F', 0, 0)"));
    for (const char* sql : {"insert into cliente_formas_pgto (id, cliente_id, pgto_id) values (1, 5, '01')",
                            "insert into cliente_formas_pgto (id, cliente_id, pgto_id) values (2, 5, '06')"})
        Executar(QString::fromLatin1(sql));
    auto* f = Abrir<TfrmCadClientes>();
    f->edtCodigo->SetText(QStringLiteral("5"));
    f->AbrirCodigo();
    TDBGrid& grade = *f->grdFormasPgto;
    QStringList linhas;
    for (int linha = 0; linha < grade.model()->rowCount(); ++linha) {
        const QVariant v = grade.model()->index(linha, 1).data(Qt::ForegroundRole);
        const QColor cor = v.userType() == QMetaType::QBrush ? v.value<QBrush>().color() : v.value<QColor>();
        linhas << grade.model()->index(linha, 1).data().toString() + u':' +
                      QLatin1String(cor == QColor(Qt::red) ? "red" : "-");
    }
    linhas.sort();
    EXPECT_EQ(linhas.join(u';'), QStringLiteral("CHEQUE:red;DINHEIRO:-"));
}

// F3 on the payment-form list writes the chosen form into the current row.
TEST_F(TfrmCadClientesTest, SearchOnThePaymentFormListFillsTheCurrentRow) {
    for (const char* sql : {"insert into formas_pgto (id, codigo, descricao, flags) values (101, '01', 'DINHEIRO', 4)",
                            "insert into formas_pgto (id, codigo, descricao, flags) values (105, '05', 'BOLETO', 0)"})
        Executar(QString::fromLatin1(sql));
    auto* f = AbrirPedro();
    QdTeste::TModalRoteirizado modal;
    modal.Esperar([](TForm& Form) { return EscolherPorCodigo(Form, QStringLiteral("05")); });
    f->PageControl1->setCurrentWidget(f->grdFormasPgto->parentWidget());
    f->grdFormasPgto->setFocus();
    f->actPesquisa->Execute();
    EXPECT_EQ(modal.Executados(), 1);
    TClientDataSet& formas = f->Clientes().FormasPgto();
    ASSERT_EQ(formas.RecordCount(), 1);
    EXPECT_EQ(formas.FieldByName(QStringLiteral("pgto_id")).AsString() + u'|' +
                  formas.FieldByName(QStringLiteral("descricao")).AsString(),
              QStringLiteral("05|BOLETO"));
    EXPECT_EQ(f->Clientes().GetDataSet().State(), dsEdit);
}

// The buttons beside the default payment form, payment profile and bank codes
// open their searches; the profile is kept by its key, the bank found by its short code.
TEST_F(TfrmCadClientesTest, SearchesBesideThePaymentCodesWriteTheChosenRow) {
    for (const char* sql : {"insert into formas_pgto (id, codigo, descricao, flags) values (105, '05', 'BOLETO', 0)",
                            "insert into perfis_pgto (id, codigo, descricao) values (3, 30, 'A PRAZO')",
                            "insert into bancos (acodbanco, adescricao) values ('001', 'BANCO DO BRASIL')"})
        Executar(QString::fromLatin1(sql));
    auto* f = AbrirPedro();
    const struct {
        const char* Editor;
        const char* Campo;
        const char* Digitado;
        const char* Gravado;
        const char* Nome;
    } casos[] = {
        {"edtFormaPgtoPadrao", "pagamento", "05", "05", "BOLETO"},
        {"edtPerfilPgto", "perfil_pgto_id", "30", "3", "A PRAZO"},
        {"edtBanco", "acodbanco", "1", "001", "BANCO DO BRASIL"},
    };
    f->PageControl1->setCurrentWidget(f->grdFormasPgto->parentWidget());
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Campo);
        QdTeste::TModalRoteirizado modal;
        modal.Esperar([&c](TForm& Form) { return EscolherPorCodigo(Form, QLatin1String(c.Digitado)); });
        f->findChild<QToolButton*>(QLatin1String(c.Editor) + QStringLiteral("Busca"))->click();
        EXPECT_EQ(modal.Executados(), 1);
        EXPECT_EQ(f->Clientes().GetDataSet().FieldByName(QLatin1String(c.Campo)).AsString(),
                  QLatin1String(c.Gravado));
        EXPECT_EQ(f->NomeRelacionado(c.Campo), QLatin1String(c.Nome));
    }
    EXPECT_EQ(f->Clientes().GetDataSet().State(), dsEdit);
}

// The employer's city must name a city of the table, quotes and all.
TEST_F(TfrmCadClientesTest, TheEmployersCityMustBeInTheCityTable) {
    Executar(QStringLiteral("insert into cidade (id, cidade_descricao, cidade_cod_ibge, uf_cod_ibge) "
                            "values (2, 'SANTA BARBARA D''OESTE', '3545803', 35)"));
    auto* f = AbrirPedro();
    TClientDataSet& emp = EditarEmpregador(f);
    const struct {
        const char* Cidade;
        bool Aceita;
    } casos[] = {
        {"CAMPINAS", true},
        {"", true},
        {"SANTA BARBARA D'OESTE", true},
        {"CAMPINAS DO SUL", false},
        {"X' or '1'='1", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Cidade);
        emp.FieldByName(QStringLiteral("acidade")).SetAsString(QString::fromUtf8(c.Cidade));
        if (c.Aceita) {
            EXPECT_NO_THROW(f->ValidarCidadeEmpregador());
        } else {
            try {
                f->ValidarCidadeEmpregador();
                ADD_FAILURE() << "accepted";
            } catch (const Exception& e) {
                EXPECT_EQ(e.Message(), QString::fromUtf8("Cidade não localizada"));
            }
        }
    }
    // Leaving the look-up with an unknown city shows the refusal, keeps the focus there and the row as it was.
    f->PageControl1->setCurrentIndex(2);
    f->activateWindow();
    auto* cidade = f->dlcbEmpCidade;
    cidade->setFocus();
    f->findChild<TDBEdit*>(QStringLiteral("edtEmpFone"))->setFocus();
    EXPECT_EQ(Mensagem(), QString::fromUtf8("Cidade não localizada"));
    EXPECT_EQ(QApplication::focusWidget(), cidade);
    EXPECT_EQ(emp.FieldByName(QStringLiteral("acidade")).AsString(), QStringLiteral("X' or '1'='1"));
}

// The employer's state is chosen by abbreviation and name; its city from the cities of that state only,
// and the choice is what the row stores.
TEST_F(TfrmCadClientesTest, TheEmployersStateOffersItsCitiesOnly) {
    Executar(QStringLiteral("insert into regioes (auf, anomeuf, acoduf) values ('MG', 'MINAS GERAIS', '31')"));
    for (const char* sql : {"insert into cidade (id, cidade_descricao, cidade_cod_ibge, uf_cod_ibge) "
                            "values (2, 'BELO HORIZONTE', '3106200', 31)",
                            "insert into cidade (id, cidade_descricao, cidade_cod_ibge, uf_cod_ibge) "
                            "values (3, 'UBERLANDIA', '3170206', 31)"})
        Executar(QString::fromLatin1(sql));
    auto* f = AbrirPedro();
    TClientDataSet& emp = EditarEmpregador(f);
    const auto itens = [](QComboBox* C) {
        QStringList r;
        for (int i = 0; i < C->count(); ++i) r << C->itemText(i);
        return r.join(u',');
    };
    EXPECT_EQ(itens(f->lkEmpUF), QStringLiteral("MG - MINAS GERAIS,SP - SAO PAULO"));
    EXPECT_EQ(f->dlcbEmpCidade->count(), 0);  // no state, no city
    const struct {
        const char* UF;
        const char* Cidades;
        int Escolhida;
        const char* Gravada;
    } casos[] = {
        {"MG - MINAS GERAIS", "BELO HORIZONTE,UBERLANDIA", 1, "UBERLANDIA"},
        {"SP - SAO PAULO", "CAMPINAS", 0, "CAMPINAS"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.UF);
        const int uf = f->lkEmpUF->findText(QString::fromLatin1(c.UF));
        ASSERT_GE(uf, 0);
        f->lkEmpUF->setCurrentIndex(uf);
        emit f->lkEmpUF->activated(uf);
        EXPECT_EQ(itens(f->dlcbEmpCidade), QString::fromLatin1(c.Cidades));
        f->dlcbEmpCidade->setCurrentIndex(c.Escolhida);
        emit f->dlcbEmpCidade->activated(c.Escolhida);
        emp.Post();  // the look-ups write their choice
        EXPECT_EQ(emp.FieldByName(QStringLiteral("auf")).AsString() + u'|' +
                      emp.FieldByName(QStringLiteral("acidade")).AsString(),
                  QString::fromLatin1(c.UF).left(2) + u'|' + QLatin1String(c.Gravada));
        EXPECT_NO_THROW(f->ValidarCidadeEmpregador());
        emp.Edit();
    }
    f->PageControl1->setCurrentIndex(2);
    FotografarWidget(*f, QStringLiteral("fmCadClientes_empregador"));
}

// The consignment account's search offers the company's credit accounts linked to nobody, by name,
// number or owner (typed text bound), and writes the chosen id with its number and name beside it.
TEST_F(TfrmCadClientesTest, ConsignmentAccountSearchOffersUnlinkedCreditAccountsOfTheCompany) {
    for (const char* sql : {
             "insert into contas (id, nome, numero, tipo, acodempresa) values (30, 'CONSIGNADOS', '300', 'C', '1')",
             "insert into contas (id, nome, numero, tipo, acodempresa) values (31, 'CONSIG. O''BRIEN', '301', 'C', '1')",
             "insert into contas (id, nome, numero, tipo, acodempresa) values (32, 'CAIXA', '100', 'D', '1')",
             "insert into contas (id, nome, numero, tipo, acodempresa) values (33, 'GRUPO', '1', 'G', '1')",
             "insert into contas (id, nome, numero, tipo, acodempresa, cliente_id) values (34, 'CONTA DO PEDRO', "
             "'400', 'C', '1', 5)",
             "insert into contas (id, nome, numero, tipo, acodempresa) values (35, 'CONSIG. FILIAL', '500', 'C', '2')",
         })
        Executar(QString::fromLatin1(sql));
    auto* f = AbrirPedro();
    const auto listados = [](TfrmDlgPesquisa& P) {
        QStringList ids;
        for (P.Query1.First(); !P.Query1.Eof(); P.Query1.Next())
            ids << P.Query1.FieldByName(QStringLiteral("ID")).AsString();
        ids.sort();
        return ids.join(u',');
    };
    const struct {
        int Campo;
        const char* Texto;
        const char* Ids;
    } buscas[] = {
        {TfrmDlgPesquisaConta::CampoNome, "", "30,31"},
        {TfrmDlgPesquisaConta::CampoNome, "consig. o'", "31"},  // any case, quote bound
        {TfrmDlgPesquisaConta::CampoNome, "CONTA", ""},         // linked to a customer
        {TfrmDlgPesquisaConta::CampoNome, "%BRIEN", "31"},      // "%" as typed
        {TfrmDlgPesquisaConta::CampoNumero, "30", "30,31"},
        {TfrmDlgPesquisaConta::CampoNumero, "100", ""},         // a debit account
        {TfrmDlgPesquisaConta::CampoNumero, "500", ""},         // another company's
        {TfrmDlgPesquisaConta::CampoCliente, "5", ""},          // the customer's own is not offered
        {TfrmDlgPesquisaConta::CampoCliente, "x", ""},
        {TfrmDlgPesquisaConta::CampoNumero, "300", "30"},
    };
    QStringList vistos;
    QdTeste::TModalRoteirizado modal;
    modal.Esperar([&](TForm& Form) {
        auto& p = dynamic_cast<TfrmDlgPesquisa&>(Form);
        for (const auto& b : buscas) {
            p.cboCampo->setCurrentIndex(b.Campo);
            emit p.cboCampo->activated(b.Campo);
            p.edtWhat->SetText(QString::fromUtf8(b.Texto));
            p.btnPesquisar->Click();
            vistos << listados(p);
        }
        FotografarWidget(p, QStringLiteral("fmDlgPesquisaConta"));
        p.findChild<TztButton*>(QStringLiteral("btnOk"))->Click();
        return int(p.ModalResult());
    });
    f->PageControl1->setCurrentWidget(f->grdFormasPgto->parentWidget());
    f->findChild<QToolButton*>(QStringLiteral("edtContaCreditoBusca"))->click();
    ASSERT_EQ(modal.Executados(), 1);
    for (size_t i = 0; i < std::size(buscas); ++i)
        EXPECT_EQ(vistos.value(int(i)), QLatin1String(buscas[i].Ids)) << buscas[i].Texto;
    EXPECT_EQ(f->Clientes().GetDataSet().FieldByName(QStringLiteral("conta_credito_id")).AsInteger(), 30);
    EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("edtContaCreditoNome"))->text(), QStringLiteral("300 - CONSIGNADOS"));
    EXPECT_EQ(f->Clientes().GetDataSet().State(), dsEdit);

    // Cancelled, the account stays.
    modal.Esperar([](TForm&) { return int(mrCancel); });
    f->findChild<QToolButton*>(QStringLiteral("edtContaCreditoBusca"))->click();
    EXPECT_EQ(f->Clientes().GetDataSet().FieldByName(QStringLiteral("conta_credito_id")).AsInteger(), 30);
}

// The list's type column offers the four kinds by name and stores their
// letters; its city column offers the cities of the row's state.
TEST_F(TfrmCadClientesTest, TheAddressListDropDownsFollowTheRow) {
    Executar(QStringLiteral("insert into regioes (auf, anomeuf, acoduf) values ('MG', 'MINAS GERAIS', '31')"));
    Executar(QStringLiteral("insert into cidade (id, cidade_descricao, cidade_cod_ibge, uf_cod_ibge) "
                            "values (2, 'BELO HORIZONTE', '3106200', 31)"));
    auto* f = Abrir<TfrmCadClientes>();
    Novo(f, "MARIA", "F", "N", "52998224725");
    TClientDataSet& e = f->Clientes().Enderecos();
    TColumns& colunas = f->grdEnderecos->Columns();
    const auto lista = [&colunas](const char* Coluna) {
        return colunas[colunas.IndexOf(QLatin1String(Coluna))].PickList().join(u',');
    };
    EXPECT_EQ(lista("DESC_TIPO"), QStringLiteral("Residencial,Comercial,Faturamento,Outros"));
    EXPECT_EQ(lista("AUF"), QStringLiteral("MG,SP"));
    e.Append();
    for (const auto& [descricao, tipo] : {std::pair{"Comercial", "C"}, std::pair{"Outros", "O"},
                                          std::pair{"Residencial", "R"}}) {
        e.FieldByName(QStringLiteral("desc_tipo")).SetAsString(QLatin1String(descricao));
        EXPECT_EQ(e.FieldByName(QStringLiteral("tipo")).AsString(), QLatin1String(tipo));
    }
    e.FieldByName(QStringLiteral("auf")).SetAsString(QStringLiteral("MG"));
    EXPECT_EQ(lista("ACIDADE"), QStringLiteral("BELO HORIZONTE"));
    e.FieldByName(QStringLiteral("auf")).SetAsString(QStringLiteral("SP"));
    EXPECT_EQ(lista("ACIDADE"), QStringLiteral("CAMPINAS"));
    // The screen closes with the row still being typed (it used to crash).
}

// As the program starts, the buttons open the real dialogs for the open customer.
TEST_F(TfrmCadClientesTest, TheButtonsOpenTheRealDialogsOfTheCustomer) {
    auto* f = AbrirPedro();
    Executar(QStringLiteral("insert into contas (id, nome, numero, tipo, cliente_id, acodempresa) values "
                            "(41, 'C/0005', '5', 'D', 5, '1')"));
    QdTeste::TModalRoteirizado modal;
    QStringList abertos;
    modal.Esperar([&](TForm& Form) {
        if (auto* d = dynamic_cast<TfrmDlgConsultaSituacaoCliente*>(&Form))
            abertos << QStringLiteral("situacao %1").arg(d->CodCliente);
        return int(mrCancel);
    });
    modal.Esperar([&](TForm& Form) {
        if (auto* d = dynamic_cast<TfrmDlgPropConta*>(&Form)) abertos << QStringLiteral("conta ") + d->edtNome->Text();
        return int(mrCancel);
    });
    modal.Esperar([&](TForm& Form) {
        if (dynamic_cast<TfrmDlgAprovCred*>(&Form)) abertos << QStringLiteral("aprovacao");
        return int(mrCancel);
    });
    f->actSituacao->Execute();
    f->actConta->Execute();
    Executar(QStringLiteral("delete from contas where id = 41"));
    f->AtualizarAcoes();
    f->actAprovarCredito->Execute();
    EXPECT_EQ(abertos.join(u','), QStringLiteral("situacao 5,conta C/0005,aprovacao"));
    EXPECT_EQ(Mensagem(), QString());
    // The cancelled wizard created no account.
    EXPECT_EQ(Consultar(QStringLiteral("select count(*) from contas where cliente_id = 5"))[0][0].toInt(), 0);
}

namespace tst_fmCadClientes_impl {

// The file chooser answers Resposta and records the filter it was given.
class TEscolhaDeArquivo : public IFileDialogs {
public:
    explicit TEscolhaDeArquivo(QString Resposta) : FResposta(std::move(Resposta)) {
        FAnterior = TServicos::SetArquivos(this);
    }
    ~TEscolhaDeArquivo() override { TServicos::SetArquivos(FAnterior); }
    QString AbrirArquivo(const QString&, const QString&, const QString& Filtro) override {
        Filtros << Filtro;
        return FResposta;
    }
    QString SalvarArquivo(const QString&, const QString&, const QString&) override { return {}; }
    QString EscolherPasta(const QString&, const QString&) override { return {}; }
    QStringList Filtros;

private:
    QString FResposta;
    IFileDialogs* FAnterior;
};

}  // namespace tst_fmCadClientes_impl

// The "..." button puts the chosen file in "Anexo", and "Inserir" attaches it.
TEST_F(TfrmCadClientesTest, TheChosenFileIsAttachedWithItsName) {
    auto* f = Abrir<TfrmCadClientes>();
    Novo(f, "MARIA", "F", "N", "52998224725");
    const QString pdf = FPasta.Arquivo(QStringLiteral("contrato.pdf"));
    QdTeste::GravarArquivo(pdf, QByteArray("%PDF-1.4 contrato"));
    auto* escolher = f->findChild<QToolButton*>(QStringLiteral("btnEscolherAnexo"));
    ASSERT_NE(escolher, nullptr);
    {
        TEscolhaDeArquivo sumido(FPasta.Arquivo(QStringLiteral("apagado.pdf")));
        escolher->click();
        EXPECT_EQ(f->edtAnexo->Text(), QString());
    }
    TEscolhaDeArquivo escolha(pdf);
    escolher->click();
    EXPECT_EQ(f->edtAnexo->Text(), pdf);
    ASSERT_EQ(escolha.Filtros.size(), 1);
    EXPECT_TRUE(escolha.Filtros[0].startsWith(QStringLiteral("Todos os arquivos suportados (*.jpg *.jpeg")));
    f->edtAssunto->SetText(QStringLiteral("CONTRATO DE CREDITO"));
    f->AtualizarAcoes();
    f->actInserirAnexo->Execute();
    EXPECT_EQ(f->edtAnexo->Text() + f->edtAssunto->Text(), QString());
    TClientDataSet& anexos = f->Clientes().Anexos();
    ASSERT_EQ(anexos.RecordCount(), 1);
    EXPECT_EQ(anexos.FieldByName(QStringLiteral("nome_arquivo")).AsString(), QStringLiteral("contrato.pdf"));
    EXPECT_EQ(anexos.FieldByName(QStringLiteral("conteudo")).AsBytes(), QByteArray("%PDF-1.4 contrato"));
    f->PageControl1->setCurrentIndex(4);
    FotografarWidget(*f, QStringLiteral("fmCadClientes_anexos"));
}

// F3 on the list's postal code needs the CEPS right and fills the row from the chosen code.
TEST_F(TfrmCadClientesTest, SearchOnTheAddressListPostalCodeFillsTheRow) {
    auto* f = AbrirPedro();
    f->PageControl1->setCurrentWidget(f->grdEnderecos->parentWidget());
    f->Clientes().GetDataSet().Edit();
    TClientDataSet& e = f->Clientes().Enderecos();
    e.Append();
    e.FieldByName(QStringLiteral("descricao")).SetAsString(QStringLiteral("CASA"));
    // The focus leaves the code of the customer being changed: the changes stay
    // (reopening it mid-insert used to crash).
    const auto naColunaDoCEP = [f] {
        f->grdEnderecos->setFocus();
        f->grdEnderecos->setCurrentIndex(
            f->grdEnderecos->model()->index(0, f->grdEnderecos->Columns().IndexOf(QStringLiteral("ACEP"))));
        QTest::keyClick(f->grdEnderecos, Qt::Key_F3);
    };
    SemDireito("CEPS");
    naColunaDoCEP();
    EXPECT_EQ(Mensagem(), QStringLiteral("Acesso negado"));
    Direitos("TTTTTTT", 9);
    Logar(9);
    Caixas.Limpar();
    QdTeste::TModalRoteirizado modal;
    modal.Esperar([](TForm& Form) {
        auto& p = dynamic_cast<TfrmDlgPesquisaCEP&>(Form);
        p.cboCampo->setCurrentIndex(TfrmDlgPesquisaCEP::CampoPorCEP);
        p.edtWhat->SetText(QStringLiteral("13015001"));
        p.btnPesquisar->Click();
        p.findChild<TztButton*>(QStringLiteral("btnOk"))->Click();
        return int(p.ModalResult());
    });
    naColunaDoCEP();
    EXPECT_EQ(modal.Executados(), 1);
    EXPECT_EQ(Mensagem(), QString());
    QStringList valores;
    for (const char* campo : {"descricao", "acep", "aendereco", "acidade", "auf"})
        valores << e.FieldByName(QLatin1String(campo)).AsString();
    EXPECT_EQ(valores.join(u'|'), QStringLiteral("CASA|13015001|RUA BARAO DE JAGUARA|CAMPINAS|SP"));
}

// "Criar Forn." and the quick customer entry that also makes a supplier (the
// return note's) need the right to include suppliers, not the customer's:
// refused before any question or dialog, and no supplier is written.
TEST_F(TfrmCadClientesTest, CreatingASupplierNeedsTheSuppliersRight) {
    TfrmCadClientes* f = AbrirPedro();
    const QString negado = QString::fromUtf8("Acesso negado. Por favor, solicite acesso à opção \"FORNECEDORES\" ao "
                                             "Administrador do sistema");
    ASSERT_TRUE(f->actCriarFornecedor->Execute());
    ASSERT_EQ(Caixas.Caixas().size(), 1) << "asked before the right was checked";
    EXPECT_EQ(Caixas.Ultima().Texto, negado);
    IBundlePtr cliente;
    QdTeste::TModalRoteirizado modal;  // the quick entry may not open
    EXPECT_TRUE(QdTeste::Lanca<ESecurityError>(
        [&cliente] { TfrmDlgCadClienteSimplificado::Cadastrar(cliente, QString(), true, false, false); }, negado));
    EXPECT_EQ(Consultar(QStringLiteral("select count(*) from fornecedor"))[0][0].toInt(), 0);
}
