// The daily sold-stock summary against the loopback SMTP server: today's
// regular sales only in the attached PDF (one without an order or a seller
// too), a refused recipient sends nothing,
// a day without sales says so and sends nothing, the PDF never stays behind
// and the recipient is remembered by the station.
#include "../../qd_estoque/tests/BancoInventario.h"

#include <CustomEdit.h>
#include <DateUtils.h>
#include <QdFotos.h>
#include <QdServidorSmtp.h>
#include <QdTelas.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <fmDlgParamRelResumoEstoqueVendido.h>
#include <ztFunc.h>

#include <QDir>
#include <QRegularExpression>

namespace {

// Sends the day's sold-stock summary through a local SMTP server and reads back what arrived. The
// constructor seeds the rows the report joins and the mail settings; Venda adds notes around the
// pinned clock, Porta points the settings at the running server, and Dialogo hands out the dialog
// with its recipient typed. Sales and port must be in place before EnviarResumo runs. Each test
// then looks at three traces: the mail or message box, the temporary folder, which must hold no
// PDF, and the recipient kept in the local configuration.
class TResumoEstoqueVendidoTest : public TBancoInventario {
protected:
    TResumoEstoqueVendidoTest() {
        // Type 1 is what Venda uses by default; type 2 exists for the one note that the summary
        // must leave out because of its type.
        Executar(QStringLiteral("insert into tipos_nota (id, atipo, adescricao) values (1, '01', 'VENDA')"));
        Executar(QStringLiteral("insert into tipos_nota (id, atipo, adescricao) values (2, '02', 'COMPRA')"));
        Executar(QStringLiteral("insert into estacoes (id, nome_desc, acodempresa) values (3, 'CAIXA 3', '1')"));
        NovoVendedor(7, "V");
        Executar(QStringLiteral("update vendedores set anome = 'JOAO' where acodvendedor = 7"));
        // The order's number differs from its id, so the printed 00000004321 proves that the
        // report shows the number and not pedido_id.
        Executar(QStringLiteral("insert into pedidos (id, numero, acodempresa) values (1, 4321, '1')"));
        // Stock 12 and reserved 1 are printed before the quantity sold, so a sale of 3 reads "12 1
        // 3". Product 0002 gets neither value and reads "0 0 2".
        NovoProduto(QStringLiteral("0001"), {{QStringLiteral("adescricao"), QStringLiteral("LIXA GRAO 220")},
                                             {QStringLiteral("nestoqatual"), 12},
                                             {QStringLiteral("nestoqreserv"), 1}});
        NovoProduto(QStringLiteral("0002"), {{QStringLiteral("adescricao"), QStringLiteral("ROLO DE LA")}});
        // The login is switched on here, which is what gives a server that refuses logins
        // something to refuse. The friendly name comes back in the closing line of the mail's
        // text.
        Parametro(QStringLiteral("smtpserver_geral = '127.0.0.1', email_geral = 'loja@loja.com.br', "
                                 "usuarioemail_geral = 'loja', senhaemail_geral = 's3nh@', "
                                 "requer_autenticacao_geral = 'T', tipocriptografia_geral = 0, "
                                 "nome_amigavel_email_geral = 'LOJA UM'"));
    }
    // The port is known only once a server object exists, so a test calls this after creating the
    // server and before sending.
    void Porta(int Numero) {
        Parametro(QStringLiteral("smtpserverport_geral = :p"), {{QStringLiteral("p"), Numero}});
    }

    // A sale note of today's pinned clock plus Dias, with one line.
    // ComPedido false: a sale without an order or a seller.
    void Venda(int Id, const char* Status, double Dias, const char* Produto, double Qtde, int TipoNota = 1,
               bool ComPedido = true) {
        // Id serves as the note's key, its printed document number and the key of its single line,
        // so a test must not use it twice. An empty QVariant stores null for the order and the
        // seller. Dias is a fraction of a day added to the pinned clock: -0.1 is 2 h 24 min
        // earlier, 0.05 is 72 min later, so the clock must stand far enough from midnight for both
        // to remain today.
        Executar(QStringLiteral("insert into notas (id, acodempresa, tipo, tipo_nota_id, astatus, dvenda, documento, "
                                "serie, modelo, sestacao, pedido_id, acodvendedor, anomecliente) values (:id, '1', "
                                "'S', :t, :s, :d, :id, '1', '55', 3, :pv, :v, 'MARIA')"),
                 {{QStringLiteral("id"), Id},
                  {QStringLiteral("pv"), ComPedido ? QVariant(1) : QVariant()},
                  {QStringLiteral("v"), ComPedido ? QVariant(7) : QVariant()},
                  {QStringLiteral("t"), TipoNota},
                  {QStringLiteral("s"), QLatin1String(Status)},
                  {QStringLiteral("d"), QVariant::fromValue(Now() + Dias)}});
        Executar(QStringLiteral("insert into notas_items (id, nota_id, acodempresa, acodproduto, nqtde, astatus) "
                                "values (:id, :id, '1', :p, :q, 'E')"),
                 {{QStringLiteral("id"), Id}, {QStringLiteral("p"), QLatin1String(Produto)}, {QStringLiteral("q"), Qtde}});
    }
    // Matches by name prefix, so a PDF already lying in that folder before the test would count as
    // left behind too.
    static QStringList PdfsNaPastaTemporaria() {
        return QDir(PastaTemporaria()).entryList({QStringLiteral("rel_estoque_vendido*")}, QDir::Files);
    }
    // Typing the address replaces whatever the dialog proposed from an earlier sending. The caller
    // owns the form through the returned pointer.
    TFormPtr<TfrmDlgParamRelResumoEstoqueVendido> Dialogo(const QString& Email) {
        TFormPtr<TfrmDlgParamRelResumoEstoqueVendido> f(TForm::Create<TfrmDlgParamRelResumoEstoqueVendido>());
        f->edtEmail->SetText(Email);
        return f;
    }
    // Declared in the fixture so that it is in place for the whole test, before the dialog shows a
    // message.
    QdTeste::TCaixasRoteirizadas Caixas;
};

// Of six notes three count: 101 and 102, with states E and T, and 106, which has no order or
// seller. 103 falls out by its state C, 104 by its date of yesterday and 105 by its note type.
TEST_F(TResumoEstoqueVendidoTest, EnviaOsVendidosHojeEmPdf) {
    Venda(101, "E", -0.1, "0001", 3);
    Venda(102, "T", 0.05, "0002", 2);
    Venda(103, "C", 0, "0001", 40);
    Venda(104, "E", -1, "0001", 50);
    Venda(105, "E", 0, "0001", 60, 2);
    Venda(106, "E", 0.01, "0001", 5, 1, false);
    QdTeste::TServidorSmtp servidor;
    Porta(servidor.Porta());
    auto f = Dialogo(QStringLiteral("gerente@loja.com.br"));
    FotografarWidget(*f, QStringLiteral("fmDlgParamRelResumoEstoqueVendido"));
    f->EnviarResumo();
    const QdTeste::TConversaSmtp conversa = servidor.Conversa();
    EXPECT_EQ(conversa.RcptTo, QList<QByteArray>{"<gerente@loja.com.br>"});
    const QdTeste::TSecaoMime mensagem = QdTeste::LerSecaoMime(conversa.Dados);
    // A subject in encoded-word form begins with "=?" and hides its words, so the wording is
    // checked only when it travels as plain text.
    EXPECT_TRUE(mensagem.Cabecalhos.value("subject").contains("=?") ||
                mensagem.Cabecalhos.value("subject").contains("resumo do estoque vendido"))
        << mensagem.Cabecalhos.value("subject").toStdString();
    QString corpo;
    QByteArray pdf;
    QString nomePdf;
    // A part with a file name is taken as the attachment; the others form the body. The body may
    // itself be a multipart, so its parts are read one level further down and added to the same
    // text.
    for (const QdTeste::TSecaoMime& s : QdTeste::SecoesMime(mensagem)) {
        if (!s.NomeArquivo().isEmpty()) {
            nomePdf = s.NomeArquivo();
            pdf = s.Decodificado();
        } else {
            corpo += QString::fromUtf8(s.Decodificado());
            for (const QdTeste::TSecaoMime& p : QdTeste::SecoesMime(s)) corpo += QString::fromUtf8(p.Decodificado());
        }
    }
    EXPECT_TRUE(nomePdf.startsWith(QStringLiteral("rel_estoque_vendido")) && nomePdf.endsWith(QStringLiteral(".pdf")))
        << nomePdf.toStdString();
    EXPECT_TRUE(corpo.contains(QStringLiteral("resumo do estoque vendido no dia"))) << corpo.toStdString();
    EXPECT_TRUE(corpo.contains(QStringLiteral("13/12/2026"))) << corpo.toStdString();
    EXPECT_TRUE(corpo.contains(QStringLiteral("Anteciosamente, LOJA UM"))) << corpo.toStdString();

    const QString arquivo = Pasta.Arquivo(QStringLiteral("resumo.pdf"));
    QdTeste::GravarArquivo(arquivo, pdf);
    // Runs of spaces and tabs shrink to one space, so the expected lines don't depend on column
    // widths. Line ends are kept, because the checks on the excluded quantities need them.
    const QString texto =
        QdTeste::TextoDoPdf(arquivo).replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
    EXPECT_TRUE(texto.contains(QStringLiteral("RESUMO DO ESTOQUE VENDIDO NO DIA"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Período de 13/12/2026 a 13/12/2026"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("ESTAÇÃO: 003 - CAIXA 3"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("101 MARIA 00000004321 1 55 007 - JOAO 003"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("0001 LIXA GRAO 220 12 1 3"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("0002 ROLO DE LA 0 0 2"))) << texto.toStdString();
    // Each excluded note is looked for twice, by its document number and by its quantity at the
    // end of a line. The quantities 40, 50 and 60 differ from those of the notes that count, so a
    // match could not come from one of them.
    for (const char* fora : {"103 ", "104 ", "105 ", " 40\n", " 50\n", " 60\n"})
        EXPECT_FALSE(texto.contains(QLatin1String(fora))) << fora << texto.toStdString();
    // This is the line of 106: quantity 5 appears although the note has neither order nor seller
    // to join.
    EXPECT_TRUE(texto.contains(QStringLiteral("0001 LIXA GRAO 220 12 1 5"))) << texto.toStdString();
    // Counts notes, not pieces: three notes were printed, with 3 + 2 + 5 = 10 pieces.
    EXPECT_TRUE(texto.contains(QStringLiteral("Qtde Total Vendas: 3"))) << texto.toStdString();
    EXPECT_TRUE(PdfsNaPastaTemporaria().isEmpty());
    EXPECT_EQ(GetLocalConfig().LerString(TfrmDlgParamRelResumoEstoqueVendido::ChaveDestinatario(), QString()),
              QStringLiteral("gerente@loja.com.br"));
    // A second dialog with nothing typed shows that the address is read back when the form is
    // created.
    TFormPtr<TfrmDlgParamRelResumoEstoqueVendido> outra(TForm::Create<TfrmDlgParamRelResumoEstoqueVendido>());
    EXPECT_EQ(outra->edtEmail->Text(), QStringLiteral("gerente@loja.com.br"));
}

// A recipient that is no address stops before anything is made or sent, and
// is proposed again next time all the same.
TEST_F(TResumoEstoqueVendidoTest, DestinatarioInvalidoNaoEnviaNada) {
    Venda(101, "E", 0, "0001", 3);
    // Four ways to be no address: empty, without "@", with a domain that has no dot, and with
    // nothing before the "@".
    for (const char* email : {"", "gerente", "gerente@loja", "@loja.com.br"}) {
        SCOPED_TRACE(email);
        auto f = Dialogo(QLatin1String(email));
        EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>(
            [&] { f->EnviarResumo(); }, QStringLiteral("Informe um e-mail válido e tente novamente")));
        EXPECT_TRUE(PdfsNaPastaTemporaria().isEmpty());
        // The default "?" tells a stored empty address from one never stored; with an empty
        // default the first case would pass either way.
        EXPECT_EQ(GetLocalConfig().LerString(TfrmDlgParamRelResumoEstoqueVendido::ChaveDestinatario(), QStringLiteral("?")),
                  QLatin1String(email));
    }
}

// Without sales today nothing is attached nor sent: the user is told.
TEST_F(TResumoEstoqueVendidoTest, DiaSemVendasNaoEnvia) {
    // The only sale is of yesterday, so the table isn't empty and it is the day's filter that
    // leaves the report without rows.
    Venda(104, "E", -1, "0001", 50);
    Porta(1);  // nothing listens there: a sending would fail
    auto f = Dialogo(QStringLiteral("gerente@loja.com.br"));
    f->EnviarResumo();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Não houve vendas hoje"));
    EXPECT_TRUE(PdfsNaPastaTemporaria().isEmpty());
}

// A sending that fails reaches the user; the PDF is removed all the same.
TEST_F(TResumoEstoqueVendidoTest, FalhaNoEnvioRemoveOPdf) {
    Venda(101, "E", 0, "0001", 3);
    QdTeste::TServidorSmtp servidor(QdTeste::TModoServidorSmtp::RecusarLogin);
    Porta(servidor.Porta());
    auto f = Dialogo(QStringLiteral("gerente@loja.com.br"));
    // The dialog must let the mail error through and still clean up, so the folder is checked
    // after the throw. The recipient is remembered even though nothing was delivered.
    EXPECT_THROW(f->EnviarResumo(), ESMTPError);
    servidor.Conversa();
    EXPECT_TRUE(PdfsNaPastaTemporaria().isEmpty());
    EXPECT_EQ(GetLocalConfig().LerString(TfrmDlgParamRelResumoEstoqueVendido::ChaveDestinatario(), QString()),
              QStringLiteral("gerente@loja.com.br"));
}

}  // namespace
