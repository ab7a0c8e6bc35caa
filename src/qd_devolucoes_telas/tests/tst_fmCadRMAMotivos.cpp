// The RMA reasons' registry: a new reason takes the company's next code,
// a short description is refused keeping what was typed, the code loads a
// reason of any company, and the printed list.
#include "BancoDevolucoesTelas.h"

#include <CustomEdit.h>
#include <QRPrntr.h>
#include <QuickRpt.h>
#include <dmRMAMotivos.h>
#include <fmCadRMAMotivos.h>
#include <repListagemRMAMotivos.h>
#include <ztDBEdits.h>

#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

namespace tst_fmCadRMAMotivos_impl {

class CadRMAMotivosTeste : public TBancoDevolucoesTelas {
protected:
    void NovoMotivo(TfrmCadRMAMotivos* f, const QString& Descricao) {
        f->actDataSetInsert->Execute();
        EXPECT_EQ(f->edtCodigo->Text(), QStringLiteral("(Auto)"));
        f->edtDescricao->setFocus();
        QTest::keyClicks(f->edtDescricao, Descricao);
        f->AtualizarAcoes();
        f->actDataSetPost->Execute();
    }
    QStringList Motivos() {
        QStringList l;
        for (const auto& r : Consultar(QStringLiteral("select acodempresa, codigo, descricao from rma_motivos order by "
                                                      "acodempresa, codigo")))
            l << QStringLiteral("%1|%2|%3").arg(r[0].toString().trimmed(), r[1].toString(), r[2].toString());
        return l;
    }
};

}  // namespace tst_fmCadRMAMotivos_impl

using namespace tst_fmCadRMAMotivos_impl;

TEST_F(CadRMAMotivosTeste, NovoMotivoTomaProximoCodigoDaEmpresa) {
    Executar(QStringLiteral("insert into tbl_sequencias (acodempresa, nome, valor) values ('1', 'RMA_MOTIVOS', 4)"));
    auto* f = Abrir<TfrmCadRMAMotivos>();
    NovoMotivo(f, QStringLiteral("GARANTIA DO FABRICANTE"));
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    EXPECT_EQ(f->edtCodigo->Text(), QStringLiteral("00005"));
    EXPECT_EQ(Motivos(), QStringList{QStringLiteral("1|5|GARANTIA DO FABRICANTE")});
    FotografarWidget(*f, QStringLiteral("fmCadRMAMotivos"));
}

TEST_F(CadRMAMotivosTeste, DescricaoCurtaRecusadaGuardaODigitado) {
    auto* f = Abrir<TfrmCadRMAMotivos>();
    NovoMotivo(f, QStringLiteral("DEFEITO"));
    ASSERT_FALSE(Caixas.Caixas().isEmpty());
    EXPECT_EQ(Caixas.Ultima().Texto,
              QString::fromUtf8("Informe uma descrição com no mínimo 10 caracteres e tente novamente"));
    EXPECT_EQ(f->edtDescricao->text(), QStringLiteral("DEFEITO"));
    EXPECT_TRUE(Motivos().isEmpty());
    QTest::keyClicks(f->edtDescricao, QStringLiteral(" NA TAMPA"));
    Caixas.Limpar();
    f->AtualizarAcoes();
    f->actDataSetPost->Execute();
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    EXPECT_EQ(Motivos(), QStringList{QStringLiteral("1|1|DEFEITO NA TAMPA")});
}

TEST_F(CadRMAMotivosTeste, CodigoCarregaMotivoDeOutraEmpresaESemConsultaRecusa) {
    Executar(QStringLiteral("insert into rma_motivos (id, acodempresa, codigo, descricao) values (1, '2', 7, "
                            "'VAZAMENTO NA CONEXAO')"));
    auto* f = Abrir<TfrmCadRMAMotivos>();
    f->edtCodigo->setFocus();
    QTest::keyClicks(f->edtCodigo, QStringLiteral("7"));
    QTest::keyClick(f->edtCodigo, Qt::Key_Tab);
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    EXPECT_EQ(f->edtDescricao->text(), QStringLiteral("VAZAMENTO NA CONEXAO"));

    Direitos("TTTTFT", 8);
    f->edtCodigo->setFocus();
    f->edtCodigo->selectAll();
    QTest::keyClicks(f->edtCodigo, QStringLiteral("7"));
    QTest::keyClick(f->edtCodigo, Qt::Key_Tab);
    ASSERT_FALSE(Caixas.Caixas().isEmpty());
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Acesso negado"));
}

TEST_F(CadRMAMotivosTeste, ListagemDeTodasAsEmpresas) {
    Executar(QStringLiteral("insert into rma_motivos (id, acodempresa, codigo, descricao) values (1, '2', 7, "
                            "'VAZAMENTO NA CONEXAO')"));
    Executar(QStringLiteral("insert into rma_motivos (id, acodempresa, codigo, descricao) values (2, '1', 3, "
                            "'GARANTIA DO FABRICANTE')"));
    TqrListagemRMAMotivos rel;
    QdTeste::TPastaTemporaria pasta;
    const QString pdf = pasta.Arquivo(QStringLiteral("motivos.pdf"));
    rel.ExportToPdf(pdf);
    QProcess texto;
    texto.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    texto.waitForFinished(60000);
    const QString t = QString::fromUtf8(texto.readAllStandardOutput());
    EXPECT_TRUE(t.contains(QStringLiteral("Listagem de Motivos de RMA"))) << t.toStdString();
    const qsizetype a = t.indexOf(QStringLiteral("00003")), b = t.indexOf(QStringLiteral("00007"));
    EXPECT_TRUE(a > 0 && b > a) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("VAZAMENTO NA CONEXAO")));
}
