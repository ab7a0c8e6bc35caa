// The delivery screens of the hub on the demo database: the entry screen
// opens from its action, loads the demo delivery order of the centre route,
// takes one more sales order of the route and saves; the by-route screen
// opens from its own action; the registries save a changed demo row; a bad
// value on the entry screen or the vehicle registry is told in Portuguese and
// keeps what was typed; the query's filters give what the same question
// asked plainly gives.
#include "HubDemo.h"

#include <CustomEdit.h>
#include <QdFotos.h>
#include <dmOrdens_Entrega.h>
#include <fmCad2Flds.h>
#include <fmCadFrota.h>
#include <fmConOrdemEntrega.h>
#include <fmLanOrdens_Entrega.h>
#include <fmLanOrdens_EntregaRota.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>
#include <QTest>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <functional>

namespace tst_uTelasRegistradasEntregas_impl {

class TTelasEntregasTest : public THubDemo {};

// Typed as the user types it, leaving the field with Tab.
void Digitar(QLineEdit* E, const QString& Texto) {
    E->setFocus();
    E->selectAll();
    QTest::keyClick(E, Qt::Key_Delete);
    QTest::keyClicks(E, Texto);
    QTest::keyClick(E, Qt::Key_Tab);
}

}  // namespace tst_uTelasRegistradasEntregas_impl

using namespace tst_uTelasRegistradasEntregas_impl;

TEST_F(TTelasEntregasTest, AbreAOrdemDoCentroAcrescentaUmPedidoEGrava) {
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actAbrirLanOrdemEntrega"))->Execute());
    std::unique_ptr<TfrmLanOrdens_Entrega> tela(Aberta<TfrmLanOrdens_Entrega>("frmLanOrdens_Entrega"));
    ASSERT_NE(tela, nullptr);
    ASSERT_TRUE(tela->Ordem()->FindByKey(1));
    TClientDataSet& itens = tela->Ordem()->GetItens();
    ASSERT_EQ(itens.RecordCount(), 1);
    EXPECT_EQ(itens.FieldByName(QStringLiteral("num_ped")).AsInteger(), 22505);
    itens.Append();
    itens.FieldByName(QStringLiteral("num_ped")).SetAsInteger(22501);
    itens.Post();
    tela->AtualizarAcoes();
    ASSERT_TRUE(tela->actDataSetPost->Execute());
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    TOrdens_Entrega relida;
    ASSERT_TRUE(relida.FindByKey(1));
    EXPECT_EQ(relida.GetItens().RecordCount(), 2);
    tela->PiscarAviso();
    FotografarWidget(*tela, QStringLiteral("fmLanOrdens_Entrega_demo"));
}

TEST_F(TTelasEntregasTest, PorRotasAbrePelaSuaAcao) {
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actAbrirLanOrdemEntregaPorRotas"))->Execute());
    std::unique_ptr<TfrmLanOrdens_EntregaRota> tela(Aberta<TfrmLanOrdens_EntregaRota>("frmLanOrdens_EntregaRota"));
    ASSERT_NE(tela, nullptr);
    EXPECT_TRUE(tela->btnProcurar->isVisible());
}

// Each registry opens from its action, loads a demo row by its code and
// saves it with a changed description, with no message shown.
TEST_F(TTelasEntregasTest, CadastrosAbremPelasAcoesCarregamEGravam) {
    const struct {
        const char* Acao;
        const char* Tela;
        const char* Codigo;
        const char* Descricao;
        const char* Releitura;
    } casos[] = {
        {"actAbrirCadMotoristas", "frmCadMotoristas", "2", "ANTÔNIO CARLOS PEREIRA", "select nome from motoristas where id = 2"},
        {"actAbrirCadVeiculos", "frmCadVeiculos", "2", "FIAT FIORINO FURGÃO", "select descr_veiculo from veiculos where id = 2"},
        {"actAbrirCadVeiculosTipos", "frmCadVeiculos_Tipos", "2", "CAMINHÃO LEVE",
         "select adescricao from veiculos_tipos where id = 2"},
        {"actAbrirCadEntregadores", "frmCadEntregadores", "1", "MARCOS ANTONIO PEREIRA",
         "select anome from entregadores where acodentregador = 1"},
        {"actAbrirCadRotas", "frmCadRotas", "3", "VALINHOS CENTRO", "select descricao from cadrotas where rota_id = 3"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Acao);
        ASSERT_TRUE(MainFormController->Acao(QLatin1String(c.Acao))->Execute());
        std::unique_ptr<TfrmCad2Flds> tela(Aberta<TfrmCad2Flds>(c.Tela));
        ASSERT_NE(tela, nullptr);
        ASSERT_TRUE(QdTeste::Ativar(tela.get()));
        Digitar(tela->edtCodigo, QLatin1String(c.Codigo));
        EXPECT_EQ(tela->edtDescricao->Text(), QString::fromUtf8(c.Descricao));
        const QString nova = QString::fromUtf8(c.Descricao) + QStringLiteral(" II");
        Digitar(tela->edtDescricao, nova);
        tela->AtualizarAcoes();
        ASSERT_TRUE(tela->actDataSetPost->Execute());
        EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
        Caixas.Limpar();
        EXPECT_EQ(Linhas(QLatin1String(c.Releitura)), nova);
        FotografarWidget(*tela, QStringLiteral("%1_demo").arg(QLatin1String(c.Tela).mid(3)));
    }
}

// The entry screen and the vehicle registry refuse a bad value with their
// Portuguese message, keep every value typed and write nothing.
TEST_F(TTelasEntregasTest, ValorErradoAvisaEMantemODigitado) {
    const struct {
        const char* Acao;
        const char* Tela;
        std::function<void(TfrmCad2Flds&)> DigitarEGravar;
        const char* Mensagem;
        std::function<QString(TfrmCad2Flds&)> Digitado;
        const char* Esperado;
        const char* Releitura;
    } casos[] = {
        {"actAbrirLanOrdemEntrega", "frmLanOrdens_Entrega",
         [](TfrmCad2Flds& T) {
             auto& l = dynamic_cast<TfrmLanOrdens_Entrega&>(T);
             l.actDataSetInsert->Execute();
             Digitar(l.edtDescricao, QStringLiteral("ENTREGAS DE SÁBADO"));
             Digitar(l.dbeMotorista, QStringLiteral("1"));
             l.AtualizarAcoes();
             l.actDataSetPost->Execute();
         },
         "O veículo é requerido",
         [](TfrmCad2Flds& T) {
             auto& l = dynamic_cast<TfrmLanOrdens_Entrega&>(T);
             return l.edtDescricao->Text() + u'|' + l.dbeMotorista->Text() + u'|' + l.edtNomeMotorista->Text();
         },
         "ENTREGAS DE SÁBADO|1|JOSÉ ROBERTO DA CONCEIÇÃO", "select count(*) from ordens_entrega"},
        {"actAbrirCadVeiculos", "frmCadVeiculos",
         [](TfrmCad2Flds& T) {
             auto& v = dynamic_cast<TfrmCadVeiculos&>(T);
             Digitar(v.edtCodigo, QStringLiteral("2"));
             Digitar(v.edtPlaca, QStringLiteral("AB1234"));
         },
         "A placa digitada não está correta, por favor tente novamente!",
         [](TfrmCad2Flds& T) {
             auto& v = dynamic_cast<TfrmCadVeiculos&>(T);
             return v.edtDescricao->Text() + u'|' + v.edtPlaca->Text();
         },
         "FIAT FIORINO FURGÃO|AB1234", "select placa from veiculos where id = 2"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Acao);
        Caixas.Limpar();
        const QString antes = Linhas(QLatin1String(c.Releitura));
        ASSERT_TRUE(MainFormController->Acao(QLatin1String(c.Acao))->Execute());
        std::unique_ptr<TfrmCad2Flds> tela(Aberta<TfrmCad2Flds>(c.Tela));
        ASSERT_NE(tela, nullptr);
        ASSERT_TRUE(QdTeste::Ativar(tela.get()));
        c.DigitarEGravar(*tela);
        EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8(c.Mensagem));
        EXPECT_EQ(c.Digitado(*tela), QString::fromUtf8(c.Esperado));
        EXPECT_EQ(Linhas(QLatin1String(c.Releitura)), antes);
        FotografarWidget(*tela, QStringLiteral("%1_valor_errado").arg(QLatin1String(c.Tela).mid(3)));
    }
}

// The query on the demo rows: each filter lists the codes the same question,
// asked plainly of the database for the station's company, lists.
TEST_F(TTelasEntregasTest, ConsultaFiltraComoAConsultaDireta) {
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actAbrirConOrdemEntrega"))->Execute());
    std::unique_ptr<TfrmConOrdemEntrega> tela(Aberta<TfrmConOrdemEntrega>("frmConOrdemEntrega"));
    ASSERT_NE(tela, nullptr);
    const auto dia = [](TfrmConOrdemEntrega& F, int Campo, QDate Dia) {
        F.chkData->setChecked(true);
        F.cboData->setCurrentIndex(Campo);
        F.cboDataOp->setCurrentText(QStringLiteral("Entre"));
        F.edtDataIni->setDate(Dia);
        F.edtDataFin->setDate(Dia);
    };
    const QString daEmpresa = QStringLiteral("select o.codigo from ordens_entrega o where o.acodempresa = '1' ");
    const QString doPedido = QStringLiteral(
        "select o.codigo from ordens_entrega o join ordens_entrega_items i on (i.ordem_id = o.id and i.tipo_item = "
        "'P') join pedidos p on (p.id = i.nota_id) where o.acodempresa = '1' and p.numero = ");
    const struct {
        const char* Caso;
        std::function<void(TfrmConOrdemEntrega&)> Filtro;
        QString Sql;
    } casos[] = {
        {"todas", [](TfrmConOrdemEntrega&) {}, daEmpresa + QStringLiteral("order by o.codigo")},
        {"sem as que aguardam", [](TfrmConOrdemEntrega& F) { F.chkStatus[0]->setChecked(false); },
         daEmpresa + QStringLiteral("and o.status <> 'A' order by o.codigo")},
        {"pelo pedido da ordem",
         [](TfrmConOrdemEntrega& F) {
             F.cboCampo->setCurrentIndex(2);
             F.edtProcura->SetText(QStringLiteral("22505"));
         },
         doPedido + QStringLiteral("22505")},
        {"pelo pedido da ordem da outra empresa",
         [](TfrmConOrdemEntrega& F) {
             F.cboCampo->setCurrentIndex(2);
             F.edtProcura->SetText(QStringLiteral("22506"));
         },
         doPedido + QStringLiteral("22506")},
        {"lançada no dia 14", [&dia](TfrmConOrdemEntrega& F) { dia(F, 1, QDate(2026, 12, 14)); },
         daEmpresa + QStringLiteral("and o.data_lancamento between '2026-12-14' and '2026-12-14 23:59:59'")},
        {"lançada no dia 15", [&dia](TfrmConOrdemEntrega& F) { dia(F, 1, QDate(2026, 12, 15)); },
         daEmpresa + QStringLiteral("and o.data_lancamento between '2026-12-15' and '2026-12-15 23:59:59'")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        for (QCheckBox* s : tela->chkStatus) s->setChecked(true);
        tela->chkData->setChecked(false);
        tela->cboCampo->setCurrentIndex(0);
        tela->edtProcura->SetText(QString());
        c.Filtro(*tela);
        tela->Pesquisar();
        QStringList codigos;
        for (tela->cdsDados.First(); !tela->cdsDados.Eof(); tela->cdsDados.Next())
            codigos << tela->cdsDados.FieldByName(QStringLiteral("codigo")).AsString().trimmed();
        EXPECT_EQ(codigos.join(u';'), Linhas(c.Sql));
        EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    }
    // The demo's own order is among what the plain question finds.
    EXPECT_EQ(Linhas(daEmpresa + QStringLiteral("order by o.codigo")), QStringLiteral("1"));
    for (QCheckBox* s : tela->chkStatus) s->setChecked(true);
    tela->chkData->setChecked(false);
    tela->Pesquisar();
    FotografarWidget(*tela, QStringLiteral("fmConOrdemEntrega_demo"));
}
