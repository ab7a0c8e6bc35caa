#include "../../qd_telas_base/tests/BancoRelatorios.h"

#include <QdFotos.h>
#include <QdTelas.h>
#include <QdTesting.h>
#include <fmDlgAuditoriaExclusao.h>
#include <frPeriodo.h>
#include <ztButton.h>

#include <CustomEdit.h>

#include <QCheckBox>
#include <QComboBox>

#include <gtest/gtest.h>

namespace tst_fmDlgAuditoriaExclusao_impl {

// Events of March 2026 by two users at station 1, one at a station that no
// longer exists and one in April.
class TfrmDlgAuditoriaExclusaoTest : public TBancoRelatorios {
protected:
    TfrmDlgAuditoriaExclusaoTest() {
        Executar(QStringLiteral("insert into estacoes (id, acodempresa, nome_desc) values (1, '1', 'CAIXA 01')"));
        NovoUsuario(1, QStringLiteral("ANA"));
        NovoUsuario(2, QStringLiteral("JOAO"));
        NovoUsuario(40, QStringLiteral("GERENTES"), QStringLiteral("G"));
        const struct {
            int Id;
            const char *Data, *Hora, *Obs;
            int Usuario;
            const char* Tipo;
            int Estacao;
        } eventos[] = {
            {1, "2026-03-10", "09:00:00", "Exclusão do pedido 15", 2, "03", 1},
            {2, "2026-03-05", "16:30:00", "Alteração do cliente 7", 1, "04", 1},
            {3, "2026-03-10", "09:00:00", "Informação: caixa d'agua", 1, "02", 1},
            {4, "2026-03-12", "11:00:00", "Estação apagada", 1, "03", 9},
            {5, "2026-04-02", "08:00:00", "Exclusão do pedido 99", 2, "03", 1},
        };
        for (const auto& e : eventos)
            Executar(QStringLiteral("insert into log_sys (id, data, hora, observacoes, acodusuario, tipo, sestacao) "
                                    "values (:i, :d, :h, :o, :u, :t, :e)"),
                     {{QStringLiteral("i"), e.Id}, {QStringLiteral("d"), QDate::fromString(QString::fromLatin1(e.Data), Qt::ISODate)},
                      {QStringLiteral("h"), QTime::fromString(QString::fromLatin1(e.Hora))},
                      {QStringLiteral("o"), QString::fromUtf8(e.Obs)}, {QStringLiteral("u"), e.Usuario},
                      {QStringLiteral("t"), QString::fromLatin1(e.Tipo)}, {QStringLiteral("e"), e.Estacao}});
    }
    // Every text of the prepared report's bands named Banda.
    static QStringList Textos(const TQRPreparedReport& R, const QString& Banda) { return TextosDaBanda(R, Banda); }
};

}  // namespace tst_fmDlgAuditoriaExclusao_impl

using namespace tst_fmDlgAuditoriaExclusao_impl;

// The controls as they open: every type, no user (groups listed too), the
// closing button reads "Fechar".
TEST_F(TfrmDlgAuditoriaExclusaoTest, OpensWithEveryTypeAndNoUser) {
    TFormPtr<TfrmDlgAuditoriaExclusao> f(TForm::Create<TfrmDlgAuditoriaExclusao>());
    f->show();
    EXPECT_EQ(f->cboTipo->currentText(), QStringLiteral("Todos"));
    EXPECT_EQ(f->cboTipo->count(), 9);
    EXPECT_EQ(f->cboUsuario->currentIndex(), -1);
    QStringList nomes;
    for (int i = 0; i < f->cboUsuario->count(); ++i) nomes << f->cboUsuario->itemText(i);
    EXPECT_EQ(nomes, (QStringList{QStringLiteral("ANA"), QStringLiteral("GERENTES"), QStringLiteral("JOAO")}));
    EXPECT_EQ(f->findChild<TztButton*>(QStringLiteral("btnCancela"))->Caption(), QStringLiteral("Fechar"));
    EXPECT_EQ(f->findChild<TztButton*>(QStringLiteral("btnOk"))->toolTip(),
              QStringLiteral("Clique para visualizar o relatório."));
    f->cboUsuario->setCurrentIndex(0);
    QdTeste::Ativar(f.get());
    f->cboUsuario->setFocus();
    Word tecla = VK_DELETE;
    f->FormKeyDown(tecla, {});
    EXPECT_EQ(f->cboUsuario->currentIndex(), -1);
    FotografarWidget(*f, QStringLiteral("fmDlgAuditoriaExclusao"));
}

// Ok previews the events the filters choose, ordered by date, time and type;
// events of a vanished station never appear; the dialog stays open.
TEST_F(TfrmDlgAuditoriaExclusaoTest, OkListsTheChosenEvents) {
    struct TCaso {
        const char* Nome;
        int Usuario;  // index in the list, -1 none
        int Tipo;     // index in the list
        const char* Texto;
        QStringList Datas;
    };
    const TCaso casos[] = {
        {"todos", -1, 8, "", {"05/03/2026", "10/03/2026", "10/03/2026"}},
        {"usuário JOAO", 2, 8, "", {"10/03/2026"}},
        {"exclusões", -1, 1, "", {"10/03/2026"}},
        {"alterações de ANA", 0, 2, "", {"05/03/2026"}},
        {"texto com aspa", -1, 8, "  d'agua ", {"10/03/2026"}},
        {"texto ausente", -1, 8, "nada disso", {}},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.Nome);
        TFormPtr<TfrmDlgAuditoriaExclusao> f(TForm::Create<TfrmDlgAuditoriaExclusao>());
        f->show();
        f->fmePeriodo->SetDataInicial(QVariant::fromValue(EncodeDate(2026, 3, 1)));
        f->fmePeriodo->SetDataFinal(QVariant::fromValue(EncodeDate(2026, 3, 31)));
        f->cboUsuario->setCurrentIndex(c.Usuario);
        f->cboTipo->setCurrentIndex(c.Tipo);
        f->edtObservacao->SetText(QString::fromUtf8(c.Texto));
        QStringList datas, cabecalho;
        int chamadas = 0;
        QRSetPreviewInterface([&](TQuickRep& Relatorio, bool) {
            ++chamadas;
            const TQRPreparedReport r = Relatorio.Prepare();
            const QStringList detalhe = Textos(r, QStringLiteral("qrbDetail"));
            for (int i = 0; i < detalhe.size(); i += 5) datas << detalhe[i];
            for (const TQRPreparedPage& p : r.Pages)
                for (const TQRBandInstance& b : p.Bands)
                    for (const TQRPrimitive& i : b.Items) cabecalho << i.Text;
            Relatorio.AfterPreview();
        });
        f->findChild<TztButton*>(QStringLiteral("btnOk"))->Click();
        QRSetPreviewInterface(nullptr);
        EXPECT_EQ(chamadas, 1);
        EXPECT_EQ(datas, c.Datas);
        if (!c.Datas.isEmpty()) {
            EXPECT_TRUE(cabecalho.contains(QStringLiteral("LOG DO SISTEMA")));
            EXPECT_TRUE(cabecalho.contains(QStringLiteral("Período de 01/03/2026 a 31/03/2026")));
        }
        EXPECT_TRUE(f->isVisible());
    }
}

// One event per row: date, time, observation, station and user with their
// four-digit codes; the full observation makes the rows taller.
TEST_F(TfrmDlgAuditoriaExclusaoTest, ReportMatchesGolden) {
    for (bool completa : {false, true}) {
        SCOPED_TRACE(completa);
        TqrAuditoriaExclusao rel;
        rel.SetVersaoSistema(QString::fromLatin1(VersaoRelatorios));
        TFiltroAuditoria filtro;
        filtro.DataIni = QVariant::fromValue(EncodeDate(2026, 3, 1));
        filtro.DataFin = QVariant::fromValue(EncodeDate(2026, 3, 31));
        filtro.ObservacaoCompleta = completa;
        rel.DefinirFiltro(filtro);
        const TQRPreparedReport r = rel.Prepare();
        EXPECT_EQ(Textos(r, QStringLiteral("qrbDetail")).mid(0, 5),
                  (QStringList{QStringLiteral("05/03/2026"), QStringLiteral("16:30:00"),
                               QStringLiteral("Alteração do cliente 7"), QStringLiteral("0001 - CAIXA 01"),
                               QStringLiteral("0001 - ANA")}));
        if (const QString fotos = qEnvironmentVariable("QD_FOTOS"); !fotos.isEmpty() && completa)
            r.ExportToPng(fotos + QStringLiteral("/log_sistema.png"), 0, 96);
        EXPECT_TRUE(QdTeste::ConfereGolden(completa ? QStringLiteral("log_sistema_completo.txt")
                                                    : QStringLiteral("log_sistema.txt"),
                                           r.DumpText().toUtf8()));
    }
}
