// Each dialog of the README's day by the keyboard alone, on the shipped
// settings (Enter moves to the next field): one Enter on its last field
// presses its default button, which accepts or answers with its message; Esc
// cancels it and nothing is written. The logon, the certificate's password
// and the product search have their own stories (tst_FluxoTeclado).
#include "FluxoDialogosDoDia.h"

#include <Guard.h>
#include <StdCtrls.h>

#include <QApplication>

#include <map>

namespace tst_FluxoDialogosTeclado_impl {

class TFluxoDialogosTecladoTest : public TFluxoDialogosDoDia {
public:
    TFluxoDialogosTecladoTest() : TFluxoDialogosDoDia("dialogos_teclado") {}

    struct TCaso {
        // The field Enter starts from; it walks the fields after it (those
        // the dialog shows for the case) to the end.
        const char* Campo;
        // What the user fills before, as far as the dialog asks (none: the
        // default button answers with its message).
        std::function<void(TForm&)> Preencher;
        // A dialog the default button opens in turn (a report's preview).
        bool AbrePrevia = false;
        // A question the default button asks first, answered No.
        bool Pergunta = false;
        // What Esc leaves as it was, read from the database; Enter too,
        // unless the dialog writes (Grava).
        QStringList Gravado;
        bool Grava = false;
        // The default button; none where Enter on the field runs the
        // dialog's own step (the correction letter finds its note).
        const char* Padrao = "btnOk";
    };

    static QWidget* Foco(TForm& F) { return QApplication::focusWidget() ? QApplication::focusWidget() : &F; }
    // Ctrl+B: the settlement of the title begun, as the README's day does.
    static void Baixar(TForm& F) { QTest::keyClick(Foco(F), Qt::Key_B, Qt::ControlModifier); }
};

TEST_F(TFluxoDialogosTecladoTest, EnterOnTheLastFieldPressesTheDefaultButtonAndEscCancels) {
    ASSERT_TRUE(EntrarPorTeclas(QStringLiteral("0"), QStringLiteral("admin")));
    const QString titulosReceber =
        QStringLiteral("select status, valor_pago, data_pgto, conta_id from contasreceber where documento = '000102'");
    const QString titulosPagar =
        QStringLiteral("select status, valor_pago, data_pgto, conta_id from contaspagar where documento = '60445'");
    // Every account of both companies: a cancelled dialog moves none.
    const QString saldos = QStringLiteral("select id, saldo from contas order by id");
    const QString numeracao = QStringLiteral("select * from tbl_sequencias");
    const auto escolher = [](const char* Lista, const char* Texto) {
        return [Lista, Texto](TForm& F) {
            Escolher(F.findChild<QComboBox*>(QString::fromLatin1(Lista)), QString::fromUtf8(Texto));
        };
    };
    const std::map<std::string, TCaso> casos{
        {"destino do comprovante de crédito", {.Campo = "edtEmail"}},
        // Settled into the shop's cash by Enter; the bill without its account
        // is refused with the message.
        {"baixa do título a receber",
         {.Campo = "dlcbContas",
          .Preencher =
              [&](TForm& F) {
                  Baixar(F);
                  escolher("dlcbContas", "CAIXA DA LOJA")(F);
              },
          .Gravado = {titulosReceber, saldos},
          .Grava = true}},
        {"pagamento da conta", {.Campo = "dlcbContas", .Preencher = Baixar, .Gravado = {titulosPagar, saldos}}},
        {"retorno do banco",
         {.Campo = "dlcbContas",
          .Preencher =
              [&](TForm& F) {
                  Digitar(F.findChild<QLineEdit*>(QStringLiteral("edtArqRetorno")),
                          Pasta.Arquivo(QStringLiteral("nenhum.ret")));
                  escolher("dlcbContas", "BANCO DO BRASIL C/C 12345-6  -  ")(F);
              },
          .Gravado = {saldos}}},
        {"carta de correção", {.Campo = "edtChaveAcesso", .Padrao = nullptr}},
        {"apuração do ICMS", {.Campo = "edtDataFin", .AbrePrevia = true}},
        {"SPED", {.Campo = "edtCredorAnterior"}},
        {"numeração da NF-e", {.Campo = "edtUltNumNFE", .Pergunta = true, .Gravado = {numeracao}}},
    };
    for (const TDialogoDoDia& dialogo : DialogosDoDia()) {
        const auto caso = casos.find(dialogo.Nome);
        if (caso == casos.end()) continue;
        const TCaso& c = caso->second;
        for (const Qt::Key fim : {Qt::Key_Escape, Qt::Key_Return}) {
            SCOPED_TRACE(std::string(dialogo.Nome) + (fim == Qt::Key_Escape ? " Esc" : " Enter"));
            const auto gravado = [&] {
                QStringList linhas;
                for (const QString& sql : c.Gravado) linhas << Linhas(sql);
                return linhas;
            };
            const QStringList antes = gravado();
            QdTeste::TModalRoteirizado modal;
            QString apertado;
            int resultado = mrNone;
            modal.Esperar([&](TForm& F) {
                for (TButton* b : F.findChildren<TButton*>())
                    Ligar(b, &QAbstractButton::clicked, &F, [&apertado, b] {
                        if (apertado.isEmpty()) apertado = b->objectName();
                    });
                if (c.Preencher) c.Preencher(F);
                if (QApplication::activeWindow() != &F) QdTeste::Ativar(&F);
                if (fim == Qt::Key_Escape) {
                    // A settlement under way is given up first, then the dialog.
                    for (int i = 0; i < 2 && F.ModalResult() == mrNone && F.isVisible(); ++i)
                        QTest::keyClick(Foco(F), Qt::Key_Escape);
                } else {
                    auto* campo = F.findChild<QWidget*>(QString::fromLatin1(c.Campo));
                    EXPECT_TRUE(campo && campo->isVisible() && campo->isEnabled()) << c.Campo;
                    if (!campo) return int(mrCancel);
                    campo->setFocus(Qt::TabFocusReason);
                    if (c.Pergunta) Caixas.Responder(IDNO);
                    if (c.AbrePrevia) modal.Esperar([](TForm&) { return int(mrCancel); });
                    // Field after field; Enter never stops on a button the
                    // user then has to press with a second Enter.
                    for (int i = 0; i < 10 && apertado.isEmpty() && Caixas.Caixas().isEmpty() && F.isVisible(); ++i) {
                        QWidget* foco = Foco(F);
                        if (auto* b = qobject_cast<QAbstractButton*>(foco)) {
                            ADD_FAILURE() << "Enter stopped on " << b->objectName().toStdString();
                            break;
                        }
                        QTest::keyClick(foco, Qt::Key_Return);
                    }
                }
                resultado = F.ModalResult();
                return int(mrCancel);
            });
            dialogo.Abrir();
            EXPECT_EQ(modal.Executados(), fim == Qt::Key_Return && c.AbrePrevia ? 2 : 1);
            if (fim == Qt::Key_Escape) {
                EXPECT_EQ(resultado, mrCancel);
                EXPECT_TRUE(apertado.isEmpty() || apertado == QStringLiteral("btnCancela")) << apertado.toStdString();
                EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
                EXPECT_EQ(gravado(), antes);
            } else {
                EXPECT_EQ(apertado, QString::fromLatin1(c.Padrao));
                // It accepted (closed with OK, or wrote what it writes),
                // opened what it opens, or told why not.
                const bool escreveu = gravado() != antes;
                EXPECT_EQ(escreveu, c.Grava);
                EXPECT_TRUE(resultado == mrOk || escreveu || c.AbrePrevia || !Caixas.Caixas().isEmpty())
                    << "ended with " << resultado;
            }
            Caixas.Limpar();
        }
    }
}

}  // namespace tst_FluxoDialogosTeclado_impl
