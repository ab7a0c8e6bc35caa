// The delivery-order query: its filters over the screen, a driver code of
// no driver, the result exported to a workbook and read back, and a double
// click opening the order on the screen it was launched on.
#include "BancoTelasEntregas.h"

#include "../../qd_telas_base/tests/PesquisaRoteirizada.h"

#include <Servicos.h>
#include <dmOrdens_Entrega.h>
#include <fmConOrdemEntrega.h>
#include <fmLanOrdens_EntregaRota.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>

#include <StdCtrls.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QProcess>
#include <QStandardPaths>

namespace {

class TArquivoSalvo : public IFileDialogs {
public:
    explicit TArquivoSalvo(QString Resposta) : FResposta(std::move(Resposta)) { FAnterior = TServicos::SetArquivos(this); }
    ~TArquivoSalvo() override { TServicos::SetArquivos(FAnterior); }
    QString AbrirArquivo(const QString&, const QString&, const QString&) override { return {}; }
    QString SalvarArquivo(const QString&, const QString&, const QString&) override { return FResposta; }
    QString EscolherPasta(const QString&, const QString&) override { return {}; }

private:
    QString FResposta;
    IFileDialogs* FAnterior;
};

class TfrmConOrdemEntregaTest : public TBancoTelasEntregas {
protected:
    TfrmConOrdemEntregaTest() {
        NovoPedido(101, 2);
        NovoPedido(102, 3);
        const char* const ordens[] = {
            "(1, 1, 'CENTRO MANHÃ', 1, 1, null, 'A', '2026-12-14 09:00', '1')",
            "(2, 2, 'RODOVIA TARDE', 1, 1, 2, 'C', '2026-12-15 14:00', '1')",
            "(3, 3, 'OUTRA EMPRESA', 2, 1, null, 'A', '2026-12-15 14:00', '2')"};
        for (const char* o : ordens)
            Executar(QStringLiteral("insert into ordens_entrega (id, codigo, adescricao, motorista_id, veiculo_id, "
                                    "rota_id, status, data_lancamento, acodempresa) values ") +
                     QString::fromUtf8(o));
        Executar(QStringLiteral("insert into ordens_entrega_items (id, ordem_id, nota_id) values (1, 1, 101)"));
        Executar(QStringLiteral("insert into ordens_entrega_items (id, ordem_id, nota_id) values (2, 2, 102)"));
    }
    static QString Codigos(TfrmConOrdemEntrega& F) {
        QStringList r;
        for (F.cdsDados.First(); !F.cdsDados.Eof(); F.cdsDados.Next())
            r << F.cdsDados.FieldByName(QStringLiteral("codigo")).AsString();
        F.cdsDados.First();
        return r.join(u',');
    }
};

TEST_F(TfrmConOrdemEntregaTest, FiltrosDaTela) {
    auto* f = Abrir<TfrmConOrdemEntrega>();
    EXPECT_EQ(Codigos(*f), QString());  // opens empty
    f->Pesquisar();
    EXPECT_EQ(Codigos(*f), QStringLiteral("1,2"));
    f->chkStatus[0]->setChecked(false);
    f->Pesquisar();
    EXPECT_EQ(Codigos(*f), QStringLiteral("2"));
    for (QCheckBox* c : f->chkStatus) c->setChecked(false);
    f->Pesquisar();
    EXPECT_EQ(Codigos(*f), QString());
    for (QCheckBox* c : f->chkStatus) c->setChecked(true);
    f->cboCampo->setCurrentIndex(2);  // sales-order number
    f->edtProcura->SetText(QStringLiteral("101"));
    f->chkContarRegistros->setChecked(true);
    f->Pesquisar();
    EXPECT_EQ(Codigos(*f), QStringLiteral("1"));
    EXPECT_EQ(f->edtQtdeRegistros->Text(), QStringLiteral("1"));
    f->edtProcura->SetText(QString());
    f->chkData->setChecked(true);
    f->cboData->setCurrentIndex(1);
    f->cboDataOp->setCurrentText(QStringLiteral("Entre"));
    f->edtDataIni->setDate(QDate(2026, 12, 15));
    f->edtDataFin->setDate(QDate(2026, 12, 15));
    EXPECT_TRUE(f->edtDataFin->isVisible());
    f->Pesquisar();
    EXPECT_EQ(Codigos(*f), QStringLiteral("2"));
    FotografarWidget(*f, QStringLiteral("fmConOrdemEntrega"));
}

TEST_F(TfrmConOrdemEntregaTest, MotoristaInexistenteDesmarcaOFiltro) {
    auto* f = Abrir<TfrmConOrdemEntrega>();
    f->chkMotorista->setChecked(true);
    Digitar(f->edtMotorista, QStringLiteral("2"));  // of the other company
    EXPECT_EQ(f->edtNomeMotorista->Text(), QStringLiteral("Motorista não cadastrado!"));
    EXPECT_FALSE(f->chkMotorista->isChecked());
    Digitar(f->edtMotorista, QStringLiteral("1"));
    EXPECT_EQ(f->edtNomeMotorista->Text(), QStringLiteral("JOSÉ"));
    EXPECT_TRUE(f->chkMotorista->isChecked());
}

// The driver search lists only the company's drivers and its pick filters.
TEST_F(TfrmConOrdemEntregaTest, PesquisaDeMotoristaDaEmpresa) {
    PesquisaRoteirizada::TPastaCorrente pasta;
    auto* f = Abrir<TfrmConOrdemEntrega>();
    QList<int> listados;
    PesquisaRoteirizada::Escolher(FModal, 1, QString(), QStringLiteral("CODIGO"), 1, &listados,
                                  QStringLiteral("fmDlgPesquisaMotorista"));
    f->spdMotorista->click();
    EXPECT_EQ(listados, QList<int>{1});
    EXPECT_EQ(f->edtNomeMotorista->Text(), QStringLiteral("JOSÉ"));
    EXPECT_TRUE(f->chkMotorista->isChecked());
    f->Pesquisar();
    EXPECT_EQ(Codigos(*f), QStringLiteral("1,2"));
}

TEST_F(TfrmConOrdemEntregaTest, PesquisaDeVeiculoPeloNomeDoDono) {
    PesquisaRoteirizada::TPastaCorrente pasta;
    auto* f = Abrir<TfrmConOrdemEntrega>();
    QList<int> listados;
    PesquisaRoteirizada::Escolher(FModal, 4, QStringLiteral("maria"), QStringLiteral("ID"), 1, &listados,
                                  QStringLiteral("fmDlgPesquisaVeiculos"));
    f->spdVeiculo->click();
    EXPECT_EQ(listados, QList<int>{1});
    EXPECT_EQ(f->edtDescVeiculo->Text(), QStringLiteral("ABC1D23 BAÚ DELIVERY"));
    EXPECT_TRUE(f->chkVeiculo->isChecked());
}

TEST_F(TfrmConOrdemEntregaTest, ResultadoExportadoParaPlanilha) {
    const QString unzip = QStandardPaths::findExecutable(QStringLiteral("unzip"));
    if (unzip.isEmpty()) GTEST_SKIP() << "unzip is not installed";
    auto* f = Abrir<TfrmConOrdemEntrega>();
    f->Pesquisar();
    const QString arquivo = Pasta.Arquivo(QStringLiteral("ordens.xlsx"));
    TArquivoSalvo salvo(arquivo);
    f->mxDCDBGridExport1.SetDBGrid(f->dbgResultados);
    f->mxDCDBGridExport1.ExportType = xtExcel;
    ASSERT_TRUE(f->mxDCDBGridExport1.Export());
    QProcess p;
    p.start(unzip, {QStringLiteral("-p"), arquivo});
    ASSERT_TRUE(p.waitForFinished());
    const QString conteudo = QString::fromUtf8(p.readAllStandardOutput());
    for (const char* texto : {"CENTRO MANHÃ", "RODOVIA TARDE", "Aguardando Entrega", "Concluida", "Descrição"})
        EXPECT_TRUE(conteudo.contains(QString::fromUtf8(texto))) << texto;
    EXPECT_FALSE(conteudo.contains(QStringLiteral("OUTRA EMPRESA")));
}

TEST_F(TfrmConOrdemEntregaTest, OrdemDeRotaAbreNaTelaPorRotas) {
    auto* f = Abrir<TfrmConOrdemEntrega>();
    f->Pesquisar();
    ASSERT_TRUE(f->cdsDados.Locate(QStringLiteral("codigo"), 2, {}));
    std::unique_ptr<TForm> tela(f->AbrirOrdem());
    auto* rota = dynamic_cast<TfrmLanOrdens_EntregaRota*>(tela.get());
    ASSERT_NE(rota, nullptr);
    EXPECT_EQ(rota->edtDescricao->Text(), QStringLiteral("RODOVIA TARDE"));
    EXPECT_EQ(rota->dbeRota->Text(), QStringLiteral("2"));
}

}  // namespace
