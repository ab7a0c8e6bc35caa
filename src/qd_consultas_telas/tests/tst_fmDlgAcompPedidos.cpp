// The separation and conference of a demo DAV awaiting separation, step by
// step through the tracking dialog: each step needs its status, the closing
// steps their starter, a problem its observation; the order's status and its
// history follow.
#include "BancoConsultas.h"

#include <fmDlgAcompPedidos.h>

#include <CustomEdit.h>
#include <QdFotos.h>
#include <System.h>
#include <ztButton.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include <gtest/gtest.h>

#include <functional>

namespace tst_fmDlgAcompPedidos_impl {

class DlgAcompPedidosTest : public TBancoConsultas {
protected:
    // The box the action showed ("" without one); a refusal aborts silently.
    QString Caixa(const std::function<void()>& Acao) {
        Caixas.Limpar();
        try {
            Acao();
        } catch (const EAbort&) {
        }
        return Caixas.Caixas().isEmpty() ? QString() : Caixas.Ultima().Texto;
    }
    QString Pedido(const char* Coluna) {
        const auto l = Consultar(QStringLiteral("select %1 from pedidos where numero = 28501 and tipo = 'V'")
                                     .arg(QLatin1String(Coluna)));
        return l.isEmpty() ? QString() : l[0].value(0).toString().trimmed();
    }
    QString UltimoHistorico() {
        const auto l = Consultar(QStringLiteral("select first 1 h.observacoes from pedidos_hist h join pedidos p on "
                                                "p.id = h.pedido_id where p.numero = 28501 and p.tipo = 'V' order by "
                                                "h.row_id desc"));
        return l.isEmpty() ? QString() : l[0].value(0).toString();
    }
    std::unique_ptr<TfrmDlgAcompPedidos> Dialogo(int Etapa, int Numero, int Usuario) {
        std::unique_ptr<TfrmDlgAcompPedidos> d(TForm::Create<TfrmDlgAcompPedidos>(nullptr, Etapa));
        d->cboTipoPedido->setCurrentIndex(1);
        d->edtNumPed->SetAsInteger(Numero);
        d->edtCodUsu->SetAsInteger(Usuario);
        return d;
    }
};

// The whole path of DAV 28501, with the refusals on the way; what each step
// writes shows in the order and its history.
TEST_F(DlgAcompPedidosTest, SeparacaoEConferenciaSeguemOPedido) {
    ASSERT_EQ(Pedido("status"), QStringLiteral("S"));
    using D = TfrmDlgAcompPedidos;
    const struct {
        const char* Nome;
        int Etapa;
        int Usuario;
        bool Problema;
        const char* Observacao;
        const char* RecusaNumero;   // leaving the number
        const char* RecusaUsuario;  // leaving the user
        const char* RecusaOk;
        const char* Status;  // after the step ("" when refused)
        const char* Historico;
    } passos[] = {
        {"finishing a separation never started", D::etFinalizarSeparacao, 11, false, "",
         "O pedido informado não está Em Separação", "", "", "", ""},
        {"separation started by Maria", D::etIniciarSeparacao, 11, false, "", "", "", "", "O",
         "SEPARAÇÃO DE PEÇAS INICIADA"},
        {"finished by João, who did not start it", D::etFinalizarSeparacao, 12, false, "", "",
         "O usuário informado não é o mesmo que iniciou a Separação", "", "", ""},
        {"finished by Maria", D::etFinalizarSeparacao, 11, false, "", "", "", "", "F", "SEPARAÇÃO CONCLUÍDA"},
        {"conference started by João", D::etIniciarConferencia, 12, false, "", "", "", "", "R",
         "CONFERÊNCIA INICIADA"},
        {"finished by Maria, who did not start it", D::etFinalizarConferencia, 11, false, "", "",
         "O usuário informado não é o mesmo que iniciou a Conferência", "", "", ""},
        {"a problem without its observation", D::etFinalizarConferencia, 12, true, "  ", "", "",
         "Digite a observação", "", ""},
        {"a problem told in capitals", D::etFinalizarConferencia, 12, true, "falta um parafuso", "", "", "", "H",
         "CONFERÊNCIA CONCLUÍDA COM PROBLEMA: FALTA UM PARAFUSO"},
    };
    for (const auto& p : passos) {
        SCOPED_TRACE(p.Nome);
        const QString status = Pedido("status");
        const QString historico = UltimoHistorico();
        auto d = Dialogo(p.Etapa, 28501, p.Usuario);
        EXPECT_EQ(Caixa([&] { d->edtNumPedExit(); }), QString::fromUtf8(p.RecusaNumero));
        EXPECT_EQ(d->edtNomeCliente->Text().isEmpty(), false);
        if (!*p.RecusaNumero) { EXPECT_EQ(Caixa([&] { d->edtCodUsuExit(); }), QString::fromUtf8(p.RecusaUsuario)); }
        if (*p.RecusaNumero || *p.RecusaUsuario) {
            EXPECT_EQ(Caixas.Ultima().Titulo, QStringLiteral("Erro"));
            EXPECT_EQ(Pedido("status"), status) << "nothing written";
            continue;
        }
        if (p.Problema) {
            d->chkProblemaEncontrado->setChecked(true);
            d->chkProblemaEncontradoClick();
            EXPECT_FALSE(d->edtObservacoes->isReadOnly());
            d->edtObservacoes->setText(QString::fromUtf8(p.Observacao));
            emit d->edtObservacoes->textEdited(d->edtObservacoes->text());
        }
        EXPECT_EQ(Caixa([&] { d->btnOkClick(); }), QString::fromUtf8(p.RecusaOk));
        if (*p.RecusaOk) {
            EXPECT_EQ(Pedido("status"), status);
            EXPECT_EQ(UltimoHistorico(), historico);
            continue;
        }
        EXPECT_EQ(d->ModalResult(), int(mrOk));
        EXPECT_EQ(Pedido("status"), QLatin1String(p.Status));
        EXPECT_EQ(UltimoHistorico(), QString::fromUtf8(p.Historico));
    }
    EXPECT_EQ(Pedido("cd_usu_sep"), QStringLiteral("11"));
    EXPECT_EQ(Pedido("cd_usu_cnf"), QStringLiteral("12"));
}

// An unknown order and an unknown user are told as warnings and looked up no
// further; the opening steps hide the result part.
TEST_F(DlgAcompPedidosTest, PedidoOuUsuarioDesconhecido) {
    auto d = Dialogo(TfrmDlgAcompPedidos::etIniciarSeparacao, 9999999, 99);
    EXPECT_EQ(d->windowTitle(), QString::fromUtf8("Iniciar Separação"));
    EXPECT_TRUE(d->chkProblemaEncontrado->isHidden());
    EXPECT_EQ(Caixa([&] { d->edtNumPedExit(); }), QString::fromUtf8("Pedido não encontrado"));
    EXPECT_EQ(Caixas.Ultima().Titulo, QStringLiteral("Acompanhamento de pedidos"));
    EXPECT_EQ(Caixa([&] { d->edtCodUsuExit(); }), QString::fromUtf8("Usuário não encontrado"));
    auto fim = Dialogo(TfrmDlgAcompPedidos::etFinalizarConferencia, 28501, 12);
    EXPECT_FALSE(fim->chkProblemaEncontrado->isHidden());
    EXPECT_EQ(Caixa([&] { fim->edtNumPedExit(); }), QString::fromUtf8("O pedido informado não está Em Conferência"));
    fim->chkProblemaEncontrado->setChecked(true);
    fim->chkProblemaEncontradoClick();
    fim->show();
    FotografarWidget(*fim, QStringLiteral("fmDlgAcompPedidos_finalizar_conferencia"));
    // Another company's order of the same number is not this station's.
    DefinirEmpresa("2");
    auto outra = Dialogo(TfrmDlgAcompPedidos::etIniciarSeparacao, 28501, 11);
    EXPECT_EQ(Caixa([&] { outra->edtNumPedExit(); }), QString::fromUtf8("Pedido não encontrado"));
}

}  // namespace tst_fmDlgAcompPedidos_impl
