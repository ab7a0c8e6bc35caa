#include "BancoReceber.h"

#include <CustomEdit.h>
#include <DBGrids.h>
#include <QdFotos.h>
#include <QdTesting.h>
#include <Servicos.h>
#include <SysUtils.h>
#include <dmConfig.h>
#include <dmEmpresas.h>
#include <fmDlgGerarRemessaCobranca.h>
#include <uAppCore.h>
#include <ztButton.h>

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>

#include <gtest/gtest.h>

#include <algorithm>

namespace tst_fmDlgGerarRemessaCobranca_impl {

// Today is 13/12/2026. The company (11.222.333/0001-81) sends boletos through
// Banco do Brasil (agent 11: agreement of 7 digits, wallet 17, own numbers of
// 10 digits, last batch 4) into a folder of its own; agent 21 is another
// company's. Customer 7 (a company) owes titles 1 and 2; title 3 is another
// company's.
class TRemessaTest : public TBancoReceber {
protected:
    TRemessaTest() {
        // The remittance is made from the receivables console, whose right it asks.
        Conceder(8, QStringLiteral("CONRECEBIMENTOS"));
        Logar(8);
        Executar(QStringLiteral("insert into cademp (acodemp, arazaosocial, anomefantasia, acgc, aendereco, nnumero, "
                                "abairro, acidade, auf, acep, afone) values ('1', 'LOJA EXEMPLO COMERCIO LTDA', "
                                "'LOJA EXEMPLO', '11222333000181', 'RUA DAS FLORES', 100, 'CENTRO', 'FORTALEZA', 'CE', "
                                "'60000000', '(85) 3333-4444')"));
        FEmpresas = std::make_unique<TEmpresas>();
        FEmpresas->FindByKey(QStringLiteral("1"));
        EmpresaAtual = FEmpresas.get();
        Executar(QStringLiteral("update cliente set atipo = 'J', acgc = '11444777000161', aendereco = 'AV. BEIRA MAR', "
                                "nnumero = 500, abairro = 'MEIRELES', acidade = 'FORTALEZA', auf = 'CE', acep = "
                                "'60165121', aemail = 'financeiro@maria.com.br' where acodcliente = 7"));
        Executar(QStringLiteral("insert into bancos (acodbanco, adescricao) values ('001', 'BANCO DO BRASIL')"));
        Agente(11, "1", "BB COBRANCA", Pasta.Caminho());
        Agente(21, "2", "BB OUTRA EMPRESA", Pasta.Caminho());
        Titulo(1, "1", "5001", "A", 350, 1234567890);
        Titulo(2, "1", "5002", "B", 1234.56, 42);
        Titulo(3, "2", "9001", "A", 10, 77);
    }
    ~TRemessaTest() override {
        EmpresaAtual = nullptr;
        FEmpresas.reset();
    }

    void Agente(int Id, const char* Empresa, const char* Nome, const QString& Pasta) {
        Executar(QStringLiteral("insert into agentes_cobranca (id, nome, cod_banco, agencia, dig_agencia, conta, "
                                "dig_conta, convenio, carteira, modalidade, qtde_dig_nosso_numero, especie, acodempresa, "
                                "local_arq_remessa, num_ult_lote, tipo_carteira) values (:id, :n, '001', '1021', '3', "
                                "'87408966', '0', '1234567', '17', '019', 10, 'DM', :e, :p, 4, 1)"),
                 {{QStringLiteral("id"), Id},
                  {QStringLiteral("n"), QString::fromLatin1(Nome)},
                  {QStringLiteral("e"), QString::fromLatin1(Empresa)},
                  {QStringLiteral("p"), Pasta}});
    }
    void Titulo(int Id, const char* Empresa, const char* Documento, const char* Desd, double Valor, qint64 NossoNumero) {
        Executar(QStringLiteral("insert into contasreceber (id, acodempresa, documento, desdobramento, tipo_doc, "
                                "cliente_id, status, valor_nominal, data_emissao, data_vencto, data_vencto_real, "
                                "nosso_numero, agente_cobranca_id) values (:id, :e, :d, :p, 'B', 7, 'A', :v, "
                                "'2026-12-10', '2027-01-10', '2027-01-11', :nn, 11)"),
                 {{QStringLiteral("id"), Id},
                  {QStringLiteral("e"), QString::fromLatin1(Empresa)},
                  {QStringLiteral("d"), QString::fromLatin1(Documento)},
                  {QStringLiteral("p"), QString::fromLatin1(Desd)},
                  {QStringLiteral("v"), Valor},
                  {QStringLiteral("nn"), NossoNumero}});
    }
    // What the console hands over for a row of its result.
    static std::shared_ptr<TBundle> Bundle(int Id, const char* Documento, const char* Desd, double Valor,
                                           const QVariant& NossoNumero) {
        auto b = std::make_shared<TBundle>();
        b->SetInteger(QStringLiteral("id"), Id);
        b->SetString(QStringLiteral("especie"), QStringLiteral("DM"));
        b->SetString(QStringLiteral("tipo_doc"), QStringLiteral("B"));
        b->SetString(QStringLiteral("documento"), QString::fromLatin1(Documento));
        b->SetString(QStringLiteral("desdobramento"), QString::fromLatin1(Desd));
        b->SetVariant(QStringLiteral("vr_nominal"), QVariant::fromValue(Currency(Valor)));
        for (const char* k : {"vr_desconto", "vr_abatimento", "vr_juros", "vr_multa"})
            b->SetVariant(QLatin1String(k), QVariant::fromValue(Currency()));
        b->SetVariant(QStringLiteral("dt_emissao"), QVariant::fromValue(EncodeDate(2026, 12, 10)));
        b->SetVariant(QStringLiteral("dt_vencto"), QVariant::fromValue(EncodeDate(2027, 1, 10)));
        b->SetVariant(QStringLiteral("nosso_numero"), NossoNumero);
        b->SetInteger(QStringLiteral("cliente.codigo"), 7);
        b->SetString(QStringLiteral("cliente.nome"), QStringLiteral("MARIA APARECIDA DOS SANTOS LTDA"));
        b->SetString(QStringLiteral("cliente.endereco.logradouro"), QStringLiteral("AV. BEIRA MAR"));
        b->SetString(QStringLiteral("cliente.endereco.numero"), QStringLiteral("500"));
        b->SetString(QStringLiteral("cliente.endereco.bairro"), QStringLiteral("MEIRELES"));
        b->SetString(QStringLiteral("cliente.endereco.cidade"), QStringLiteral("FORTALEZA"));
        b->SetString(QStringLiteral("cliente.endereco.uf"), QStringLiteral("CE"));
        b->SetString(QStringLiteral("cliente.endereco.cep"), QStringLiteral("60165121"));
        b->SetString(QStringLiteral("cliente.tipo_pessoa"), QStringLiteral("J"));
        b->SetString(QStringLiteral("cliente.cpf_cnpj"), QStringLiteral("11.444.777/0001-61"));
        return b;
    }
    TfrmDlgGerarRemessaCobranca& Dialogo() {
        auto* d = Abrir<TfrmDlgGerarRemessaCobranca>();
        return *d;
    }
    void DoisTitulos(TfrmDlgGerarRemessaCobranca& D) {
        D.AdicionarTituloRemessa(*Bundle(1, "5001", "A", 350, 1234567890));
        D.AdicionarTituloRemessa(*Bundle(2, "5002", "B", 1234.56, 42));
    }
    // Each title row of the file as "document|due date|value in cents|own number" (Banco do
    // Brasil's CNAB 400 with a 7-digit agreement: record "7", own number at 64, "seu número" at
    // 111, due date at 121, value at 127).
    static QStringList DetalhesCnab400(const QString& Arquivo) {
        QStringList linhas;
        const QStringList registros = QString::fromLatin1(QdTeste::LerArquivo(Arquivo)).split(QStringLiteral("\r\n"));
        for (const QString& r : registros)
            if (r.startsWith(u'7'))
                linhas << QStringLiteral("%1|%2|%3|%4").arg(r.mid(110, 10).trimmed(), r.mid(120, 6),
                                                            r.mid(126, 13).toLongLong() == 0 ? QString()
                                                                                              : QString::number(r.mid(126, 13).toLongLong()),
                                                            r.mid(63, 17));
        return linhas;
    }
    QStringList Marcas() {
        QStringList m;
        for (const auto& l : Consultar(QStringLiteral("select id, arq_remessa, lote_remessa from contasreceber order by id")))
            m << QStringLiteral("%1|%2|%3").arg(l[0].toString(), QFileInfo(l[1].toString()).fileName(), l[2].toString());
        return m;
    }
    int UltimoLote(int Agente) {
        return Consultar(QStringLiteral("select num_ult_lote from agentes_cobranca where id = :id"),
                         {{QStringLiteral("id"), Agente}})[0][0].toInt();
    }
    QStringList Arquivos() { return QDir(Pasta.Caminho()).entryList(QDir::Files); }

    QdTeste::TPastaTemporaria Pasta;
    std::unique_ptr<TEmpresas> FEmpresas;
};

// The folder chooser answers the folder the user picks ("" gives up) and
// keeps what it was offered.
class TEscolherPasta : public IFileDialogs {
public:
    explicit TEscolherPasta(QString Pasta) : FPasta(std::move(Pasta)) { FAnterior = TServicos::SetArquivos(this); }
    ~TEscolherPasta() override { TServicos::SetArquivos(FAnterior); }
    QString AbrirArquivo(const QString&, const QString&, const QString&) override { return {}; }
    QString SalvarArquivo(const QString&, const QString&, const QString&) override { return {}; }
    QString EscolherPasta(const QString&, const QString& Pasta) override {
        Oferecidas << Pasta;
        return FPasta;
    }
    QStringList Oferecidas;

private:
    QString FPasta;
    IFileDialogs* FAnterior = nullptr;
};

}  // namespace tst_fmDlgGerarRemessaCobranca_impl

using namespace tst_fmDlgGerarRemessaCobranca_impl;

// The file carries every title once with its own number whole, the titles are
// marked sent with it, the agent's last batch moves and "Nº Lote" proposes the
// next; a second "Gerar" names the titles already sent and asks: "Não" writes
// nothing, "Sim" writes a new file, each title once again.
TEST_F(TRemessaTest, ARemittanceKeepsEveryTitleAndMarksThemSent) {
    auto& d = Dialogo();
    EXPECT_EQ(d.cboAgente->count(), 1) << "only the current company's agents";
    EXPECT_EQ(d.cboAgente->currentText(), QStringLiteral("BB COBRANCA"));
    EXPECT_EQ(d.edtNumLote->Text(), QStringLiteral("0005"));
    DoisTitulos(d);
    d.cboLayout->setCurrentIndex(1);
    FotografarWidget(d, QStringLiteral("remessa_cobranca"));
    const QString primeiro = d.btnOkClick();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Arquivo de remessa gerado: %1").arg(primeiro));
    const QStringList esperados{QStringLiteral("5001|100127|35000|12345671234567890"),
                                QStringLiteral("5002|100127|123456|12345670000000042")};
    EXPECT_EQ(DetalhesCnab400(primeiro), esperados);
    EXPECT_EQ(QString::fromLatin1(QdTeste::LerArquivo(primeiro)).mid(100, 7), QStringLiteral("0000005"));
    EXPECT_EQ(Marcas(), (QStringList{"1|" + QFileInfo(primeiro).fileName() + "|5", "2|" + QFileInfo(primeiro).fileName() + "|5",
                                     "3||"}));
    EXPECT_EQ(UltimoLote(11), 5);
    EXPECT_EQ(d.edtNumLote->Text(), QStringLiteral("0006"));

    Caixas.Responder(IDNO);
    EXPECT_EQ(d.btnOkClick(), QString());
    EXPECT_EQ(Caixas.Ultima().Texto,
              QString::fromUtf8("Estes títulos já foram enviados ao banco em outra remessa:\r\n5001/A: lote 5 de 13/12/2026 (%1)"
                                "\r\n5002/B: lote 5 de 13/12/2026 (%1)\r\nEnviá-los de novo registra-os outra vez no banco. "
                                "Deseja incluí-los nesta remessa?")
                  .arg(QFileInfo(primeiro).fileName()));
    EXPECT_EQ(Arquivos().size(), 1);
    EXPECT_EQ(UltimoLote(11), 5);
    EXPECT_EQ(d.edtNumLote->Text(), QStringLiteral("0006"));
    Caixas.Responder(IDYES);
    const QString segundo = d.btnOkClick();
    EXPECT_NE(segundo, primeiro);
    EXPECT_EQ(DetalhesCnab400(segundo), esperados);
    EXPECT_EQ(DetalhesCnab400(primeiro), esperados) << "the first file is left as it was";
    EXPECT_EQ(UltimoLote(11), 6);
    EXPECT_EQ(Arquivos().size(), 2);
}

// The banks' layouts take their text fields as plain ASCII: the payer's
// accents, as the customer is registered, reach the file folded.
TEST_F(TRemessaTest, ThePayersAccentsAreFoldedForTheBank) {
    Executar(QStringLiteral("update cliente set anome = :n, aendereco = :e where acodcliente = 7"),
             {{QStringLiteral("n"), QString::fromUtf8("JOÃO DA CONCEIÇÃO")},
              {QStringLiteral("e"), QString::fromUtf8("AV. SÃO JOSÉ")}});
    auto& d = Dialogo();
    auto titulo = Bundle(1, "5001", "A", 350, 1234567890);
    titulo->SetString(QStringLiteral("cliente.nome"), QString::fromUtf8("JOÃO DA CONCEIÇÃO"));
    titulo->SetString(QStringLiteral("cliente.endereco.logradouro"), QString::fromUtf8("AV. SÃO JOSÉ"));
    d.AdicionarTituloRemessa(*titulo);
    d.cboLayout->setCurrentIndex(1);
    const QString arquivo = d.btnOkClick();
    ASSERT_FALSE(arquivo.isEmpty()) << Caixas.Ultima().Texto.toStdString();
    const QByteArray bytes = QdTeste::LerArquivo(arquivo);
    EXPECT_TRUE(std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 128; })) << bytes.toStdString();
    EXPECT_TRUE(bytes.contains("JOAO DA CONCEICAO")) << bytes.toStdString();
    EXPECT_TRUE(bytes.contains("AV. SAO JOSE")) << bytes.toStdString();
}

// A late title's interest and fine, as its slip prints them, go to the bank
// in the title's value: ten days late at 3 % a month (1 % of the face value)
// with a fine the title keeps, to the cent, from the smallest to the largest
// a boleto holds; one cent more is refused and nothing is written.
TEST_F(TRemessaTest, ALateTitlesInterestAndFineReachTheFile) {
    Executar(QStringLiteral("update or insert into tabparam (acodempresa, njurosmora, npercmulta) values ('1', 3, 2) "
                            "matching (acodempresa)"));
    Ajustar(QStringLiteral("njurosmora"), 3);
    const struct {
        double Nominal, Multa;
        const char* Centavos;  // nullptr: refused
    } casos[] = {
        {0.01, 0.02, "3"},                          // interest of 0,0001 is no cent
        {350, 4.73, "35823"},                       // 350 + 3,50 + 4,73
        {94999999.99, 4050000, "9999999999"},       // + 950.000,00 of interest
        {95000000, 4050000, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nominal);
        // Each case a title not sent yet: the previous case's file marked it sent.
        Executar(QStringLiteral("update contasreceber set arq_remessa = null, lote_remessa = null, data_remessa = null, "
                                "valor_nominal = :v, multa = :m, data_vencto = '2026-12-03', data_vencto_real = "
                                "'2026-12-03' where id = 1"),
                 {{QStringLiteral("v"), c.Nominal}, {QStringLiteral("m"), c.Multa}});
        auto& d = Dialogo();
        d.AdicionarTituloRemessa(*Bundle(1, "5001", "A", c.Nominal, 1234567890));
        d.cboLayout->setCurrentIndex(1);
        if (!c.Centavos) {
            const QStringList antes = Arquivos();
            EXPECT_THROW(d.btnOkClick(), Exception);
            EXPECT_EQ(Arquivos(), antes);
            continue;
        }
        const QStringList detalhes = DetalhesCnab400(d.btnOkClick());
        ASSERT_EQ(detalhes.size(), 1);
        EXPECT_EQ(detalhes[0].section(u'|', 2, 2), QLatin1String(c.Centavos));
    }
}

// Each check of a title handed over, in order, with its message; a refused
// title is not added.
TEST_F(TRemessaTest, ATitleWithAMissingOrNegativeValueIsRefusedByName) {
    auto& d = Dialogo();
    const struct {
        const char* Chave;
        QVariant Valor;
        const char* Mensagem;
    } casos[] = {
        {"especie", QStringLiteral(""), "A espécie do título é inválida: B"},
        {"documento", QStringLiteral("  "), "O número do documento do título é inválido: "},
        {"desdobramento", QStringLiteral(" "), "O desdobramento do título é inválido. Valor: "},
        {"vr_nominal", QVariant::fromValue(Currency(0.0005)), "O valor nominal do título é inválido. Valor: 0,00"},
        {"vr_desconto", QVariant::fromValue(Currency(-1)), "O valor do desconto do título é inválido. Valor: -1,00"},
        {"vr_abatimento", QVariant::fromValue(Currency(-2)), "O valor do abatimento do título é inválido. Valor: -2,00"},
        {"vr_juros", QVariant::fromValue(Currency(-3)), "O valor do juros do título é inválido. Valor: -3,00"},
        {"vr_multa", QVariant::fromValue(Currency(-4.5)), "O valor da multa do título é inválido. Valor: -4,50"},
        {"nosso_numero", QVariant(), "O nosso número do título é inválido. Valor: "},
    };
    for (const auto& c : casos) {
        auto b = Bundle(1, "5001", "A", 350, 1234567890);
        if (c.Valor.userType() == QMetaType::QString) b->SetString(QLatin1String(c.Chave), c.Valor.toString());
        else b->SetVariant(QLatin1String(c.Chave), c.Valor);
        try {
            d.AdicionarTituloRemessa(*b);
            ADD_FAILURE() << c.Chave << " accepted";
        } catch (const uAppCore::EValidationError& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.Mensagem)) << c.Chave;
        }
    }
    EXPECT_EQ(d.cdsTitulos.RecordCount(), 0);
    EXPECT_TRUE(d.Titulos().isEmpty());
}

// What "Gerar" refuses writes no file, marks no title and leaves the batch:
// an own number longer than the agent's, a title of another company, another
// company's agent, an empty grid, and a fixed file name that already exists.
TEST_F(TRemessaTest, ARefusedRemittanceWritesAndMarksNothing) {
    const auto recusa = [this](const std::function<void(TfrmDlgGerarRemessaCobranca&)>& Preparar) {
        auto& d = Dialogo();
        Preparar(d);
        try {
            d.btnOkClick();
        } catch (const Exception& e) {
            return e.Message();
        }
        return QStringLiteral("<gerou>");
    };
    EXPECT_TRUE(recusa([](auto& d) { d.AdicionarTituloRemessa(*Bundle(1, "5001", "A", 350, QStringLiteral("12345678901"))); })
                    .startsWith(QString::fromUtf8("O nosso número 12345678901 do título 5001/A tem mais dígitos do que "
                                                  "os 10 do agente de cobrança.")));
    EXPECT_EQ(recusa([](auto& d) {
                  d.AdicionarTituloRemessa(*Bundle(1, "5001", "A", 350, 1234567890));
                  d.AdicionarTituloRemessa(*Bundle(3, "9001", "A", 10, 77));
              }),
              QString::fromUtf8("O título 9001/A não foi encontrado entre os títulos da empresa atual."));
    EXPECT_EQ(recusa([](auto&) {}), QString::fromUtf8("Lista de Boletos está vazia"));
    TRemessaCobranca remessa;
    EXPECT_THROW(remessa.Gerar(21, 9, c400, {}), uAppCore::EValidationError);
    EXPECT_TRUE(Arquivos().isEmpty());
    EXPECT_EQ(Marcas(), (QStringList{"1||", "2||", "3||"}));
    EXPECT_EQ(UltimoLote(11), 4);

    Executar(QStringLiteral("update agentes_cobranca set nome_arq_remessa = 'CBR.REM' where id = 11"));
    QdTeste::GravarArquivo(Pasta.Arquivo(QStringLiteral("CBR.REM")), "ainda nao enviado ao banco");
    EXPECT_TRUE(recusa([](auto& d) { d.AdicionarTituloRemessa(*Bundle(1, "5001", "A", 350, 1234567890)); })
                    .startsWith(QString::fromUtf8("O arquivo de remessa já existe e não será substituído: ")));
    EXPECT_EQ(QdTeste::LerArquivo(Pasta.Arquivo(QStringLiteral("CBR.REM"))), QByteArray("ainda nao enviado ao banco"));
    EXPECT_EQ(Marcas(), (QStringList{"1||", "2||", "3||"}));
    EXPECT_EQ(UltimoLote(11), 4);
}

// The agent names a bare "remessas", as the demo's do: the file would go
// wherever the program was started from. The user picks the folder instead
// (offered "remessas" in his own); giving up writes and marks nothing.
TEST_F(TRemessaTest, ARelativeFolderIsPickedByTheUserNeverTheCurrentOne) {
    Executar(QStringLiteral("update agentes_cobranca set local_arq_remessa = 'remessas' where id = 11"));
    QdTeste::TPastaTemporaria corrente, escolhida;
    const QString antes = QDir::currentPath();
    QDir::setCurrent(corrente.Caminho());
    auto volta = qScopeGuard([&] { QDir::setCurrent(antes); });
    auto& d = Dialogo();
    DoisTitulos(d);
    d.cboLayout->setCurrentIndex(1);
    {
        TEscolherPasta desistiu{QString()};
        EXPECT_EQ(d.btnOkClick(), QString());
        EXPECT_EQ(desistiu.Oferecidas, QStringList{QDir::home().filePath(QStringLiteral("remessas"))});
    }
    EXPECT_EQ(Marcas(), (QStringList{"1||", "2||", "3||"}));
    TEscolherPasta escolheu{escolhida.Caminho()};
    const QString nome = d.btnOkClick();
    EXPECT_EQ(QFileInfo(nome).absolutePath(), QFileInfo(escolhida.Caminho()).absoluteFilePath());
    EXPECT_EQ(QDir(escolhida.Caminho()).entryList(QDir::Files), QStringList{QFileInfo(nome).fileName()});
    EXPECT_TRUE(QDir(corrente.Caminho()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    EXPECT_EQ(DetalhesCnab400(nome).size(), 2);
}
