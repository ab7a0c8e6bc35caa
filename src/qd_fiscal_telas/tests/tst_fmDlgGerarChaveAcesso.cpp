// The access-key generator on the emission fixture (company "1" in SP, CNPJ
// 11222333000181, clock at 13/12/2026): every key against the layout and
// check digit written in ChaveOficialTeste.h; the code number taken from
// the stored note (its key or its XML) or, when no note has that key, from
// the field; what "Gerar" refuses before building anything.
#include "ChaveOficialTeste.h"
#include "EmissaoNFeTeste.h"

#include <CustomEdit.h>
#include <Forms.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <fmDlgGerarChaveAcesso.h>
#include <uAppCore.h>

#include <QComboBox>
#include <QLabel>

namespace tst_fmDlgGerarChaveAcesso_impl {

using namespace ChaveOficialTeste;

const char* const CnpjEmpresa = "11222333000181";
const char* const CnpjOutro = "11444777000161";

class TGerarChaveAcessoTest : public TEmissaoNFeTeste {
protected:
    TGerarChaveAcessoTest() {
        Parametro(QStringLiteral("serie_nfe = 1"));
        Dialogo.reset(TForm::Create<TfrmDlgGerarChaveAcesso>());
        Dialogo->Show();
    }

    void Preencher(const char* Data, int Serie, int Numero, const char* UF, const char* CNPJ, int Modelo, int Tipo,
                   const QString& Codigo) {
        Dialogo->edtDataEmissao->setText(QLatin1String(Data));
        Dialogo->edtSerie->setText(QString::number(Serie));
        Dialogo->edtNumero->setText(QString::number(Numero));
        Dialogo->edtUF->setText(QLatin1String(UF));
        Dialogo->edtCNPJ->setText(QLatin1String(CNPJ));
        Dialogo->cbxModelo->setCurrentIndex(Modelo);
        Dialogo->cbxTipoEmissao->setCurrentIndex(Tipo);
        Dialogo->edtCodigoNumerico->setText(Codigo);
    }
    // A stored outbound note of that model, number and key or XML.
    void NotaGravada(int Id, int Numero, const QVariant& Chave, const QVariant& AutXml = {}) {
        NovaLinha(QStringLiteral("notas"),
                  {{QStringLiteral("id"), Id},
                   {QStringLiteral("acodempresa"), QStringLiteral("1")},
                   {QStringLiteral("tipo"), QStringLiteral("S")},
                   {QStringLiteral("modelo"), QStringLiteral("55")},
                   {QStringLiteral("serie"), QStringLiteral("1")},
                   {QStringLiteral("documento"), Numero},
                   {QStringLiteral("dvenda"), QDateTime(QDate(2026, 12, 1), QTime(9, 0))},
                   {QStringLiteral("chave_acesso"), Chave},
                   {QStringLiteral("aut_xml"), AutXml}},
                  {});
    }

    TFormPtr<TfrmDlgGerarChaveAcesso> Dialogo;
};

}  // namespace tst_fmDlgGerarChaveAcesso_impl

using namespace tst_fmDlgGerarChaveAcesso_impl;

// The opening values: today, the company's NF-e series, state and CNPJ.
TEST_F(TGerarChaveAcessoTest, OpensWithTodayAndTheCompanysSeriesStateAndCNPJ) {
    EXPECT_EQ(Dialogo->edtDataEmissao->text(), QStringLiteral("13/12/2026"));
    EXPECT_EQ(Dialogo->edtSerie->text(), QStringLiteral("1"));
    EXPECT_EQ(Dialogo->edtUF->text(), QStringLiteral("SP"));
    EXPECT_EQ(Dialogo->edtCNPJ->text(), QLatin1String(CnpjEmpresa));
    EXPECT_EQ(Dialogo->cbxModelo->currentText(), QStringLiteral("NF-e"));
    EXPECT_EQ(Dialogo->cbxTipoEmissao->currentText(), QStringLiteral("Normal"));
    FotografarWidget(*Dialogo, QStringLiteral("frmDlgGerarChaveAcesso"));
}

// Each part of the key in its place, for each model and emission type, and
// the check digit of the layout. EPEC puts 4 in the key (tpEmis 4).
TEST_F(TGerarChaveAcessoTest, BuildsTheKeyOfTheLayoutForEachModelAndEmissionType) {
    const struct {
        const char* Caso;
        const char* UF;
        int Modelo, Tipo;
        QString Esperada;
    } casos[] = {
        {"NF-e normal", "SP", 0, 0, ComDigito(Chave43("35", "2403", CnpjEmpresa, "55", 1, 123, 1, 12345678))},
        {"MDF-e normal", "SP", 2, 0, ComDigito(Chave43("35", "2403", CnpjEmpresa, "58", 1, 123, 1, 12345678))},
        {"MDF-e contingency", "SP", 2, 1, ComDigito(Chave43("35", "2403", CnpjEmpresa, "58", 1, 123, 2, 12345678))},
        {"NF-e FS-DA", "RJ", 0, 1, ComDigito(Chave43("33", "2403", CnpjEmpresa, "55", 1, 123, 5, 12345678))},
        {"NF-e SVC-AN", "MG", 0, 2, ComDigito(Chave43("31", "2403", CnpjEmpresa, "55", 1, 123, 6, 12345678))},
        {"NFC-e SVC-RS", "AM", 1, 3, ComDigito(Chave43("13", "2403", CnpjEmpresa, "65", 1, 123, 7, 12345678))},
        {"NF-e EPEC", "SP", 0, 4, ComDigito(Chave43("35", "2403", CnpjEmpresa, "55", 1, 123, 4, 12345678))},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Preencher("15/03/2024", 1, 123, c.UF, CnpjEmpresa, c.Modelo, c.Tipo, QStringLiteral("12345678"));
        Dialogo->btnGerarClick();
        const QString chave = Dialogo->edtChave->text();
        EXPECT_EQ(chave, c.Esperada);
        EXPECT_EQ(chave.mid(2, 4), u"2403");
        EXPECT_EQ(chave.mid(22, 3) + u'|' + chave.mid(25, 9), u"001|000000123");
    }
}

// Remainders 0 and 1 both give check digit 0: the codes that lead to them
// are found with the layout's own rule.
TEST_F(TGerarChaveAcessoTest, RemaindersZeroAndOneGiveCheckDigitZero) {
    for (int resto : {0, 1}) {
        SCOPED_TRACE(resto);
        int codigo = 10000000;
        while (RestoModulo11(Chave43("35", "2612", CnpjEmpresa, "55", 1, 77, 1, codigo)) != resto) ++codigo;
        Preencher("13/12/2026", 1, 77, "SP", CnpjEmpresa, 0, 0, QString::number(codigo));
        Dialogo->btnGerarClick();
        EXPECT_EQ(Dialogo->edtChave->text(), Chave43("35", "2612", CnpjEmpresa, "55", 1, 77, 1, codigo) + u'0');
    }
}

// The code number is random at emission: it comes from the stored note of
// that state, month, issuer, model, series and number (its key, else the
// key in its XML); only when none is stored is the typed code used, and
// without one the user is asked for it.
TEST_F(TGerarChaveAcessoTest, TakesTheCodeOfTheStoredNoteOrTheTypedOne) {
    NotaGravada(601, 1234, ComDigito(Chave43("35", "2612", CnpjEmpresa, "55", 1, 1234, 1, 87654321)));
    const QString chaveXml = ComDigito(Chave43("35", "2612", CnpjEmpresa, "55", 1, 1235, 1, 13572468));
    NotaGravada(602, 1235, QVariant(),
                QStringLiteral("<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><NFe><infNFe "
                               "versao=\"4.00\" Id=\"NFe%1\"><ide><cNF>13572468</cNF></ide></infNFe></NFe></nfeProc>")
                    .arg(chaveXml));
    NotaGravada(603, 1236, ComDigito(Chave43("35", "2612", CnpjOutro, "55", 1, 1236, 1, 24681357)));
    NotaGravada(604, 1237, ComDigito(Chave43("35", "2611", CnpjEmpresa, "55", 1, 1237, 1, 11335577)));
    NotaGravada(605, 1237, ComDigito(Chave43("35", "2612", CnpjEmpresa, "55", 1, 1237, 1, 22446688)));
    const QString pedido = QString::fromUtf8(
        "Nenhuma nota gravada tem este emitente, modelo, série e número: informe o Código Numérico (cNF) da chave.");
    const struct {
        const char* Caso;
        int Numero;
        const char* CNPJ;
        const char* Digitado;
        int Esperado;  // -1: asked for
    } casos[] = {
        {"stored key", 1234, CnpjEmpresa, "", 87654321},
        {"stored key over a typed code", 1234, CnpjEmpresa, "99999999", 87654321},
        {"key in the stored XML", 1235, CnpjEmpresa, "", 13572468},
        {"another issuer's note only", 1236, CnpjEmpresa, "", -1},
        {"the typed CNPJ finds its note", 1236, CnpjOutro, "", 24681357},
        {"nothing stored, code typed", 1236, CnpjEmpresa, "31415926", 31415926},
        {"the note of the date's month, not November's", 1237, CnpjEmpresa, "", 22446688},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Dialogo->edtChave->clear();
        Preencher("13/12/2026", 1, c.Numero, "SP", c.CNPJ, 0, 0, QLatin1String(c.Digitado));
        if (c.Esperado < 0) {
            EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>([&] { Dialogo->btnGerarClick(); }, pedido));
            EXPECT_EQ(Dialogo->edtChave->text(), QString());
            continue;
        }
        Dialogo->btnGerarClick();
        EXPECT_EQ(Dialogo->edtCodigoNumerico->text().toInt(), c.Esperado);
        EXPECT_EQ(Dialogo->edtChave->text(),
                  ComDigito(Chave43("35", "2612", c.CNPJ, "55", 1, c.Numero, 1, c.Esperado)));
    }
}

// A bad state (a single letter of one too) or CNPJ is refused before any key
// is built; punctuation typed in the CNPJ leaves only its digits.
TEST_F(TGerarChaveAcessoTest, RefusesABadStateOrCNPJBeforeBuilding) {
    const struct {
        const char* UF;
        const char* CNPJ;
        const char* Mensagem;
    } casos[] = {
        {"", CnpjEmpresa, "A UF não foi informada ou é inválida: "},
        {"S", CnpjEmpresa, "A UF não foi informada ou é inválida: S"},
        {"XX", CnpjEmpresa, "A UF não foi informada ou é inválida: XX"},
        {"SP", "11222333000180", "O CNPJ não foi informado ou é inválido: 11222333000180"},
        {"SP", "", "O CNPJ não foi informado ou é inválido: "},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Mensagem);
        Preencher("13/12/2026", 1, 5, c.UF, c.CNPJ, 0, 0, QStringLiteral("12345678"));
        EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>([&] { Dialogo->btnGerarClick(); },
                                                               QString::fromUtf8(c.Mensagem)));
        EXPECT_EQ(Dialogo->edtChave->text(), QString());
    }
    Dialogo->edtCNPJ->setText(QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(Dialogo->edtCNPJ->text(), QLatin1String(CnpjEmpresa));
}

// The model refills the emission types, the first chosen.
TEST_F(TGerarChaveAcessoTest, TheModelRefillsTheEmissionTypes) {
    Dialogo->cbxModelo->setCurrentIndex(2);
    EXPECT_EQ(Dialogo->cbxTipoEmissao->count(), 2);
    EXPECT_EQ(Dialogo->cbxTipoEmissao->itemText(1), QString::fromUtf8("Contingência"));
    Dialogo->cbxModelo->setCurrentIndex(1);
    ASSERT_EQ(Dialogo->cbxTipoEmissao->count(), 5);
    EXPECT_EQ(Dialogo->cbxTipoEmissao->currentIndex(), 0);
    EXPECT_EQ(Dialogo->cbxTipoEmissao->itemText(4), QStringLiteral("EPEC (AN - Ambiente Nacional)"));
}

// Executar: OK hands the generated key back, Cancel nothing; the issuer
// fields only when asked for.
TEST_F(TGerarChaveAcessoTest, ExecutarHandsTheKeyBackOnOkOnly) {
    QdTeste::TModalRoteirizado modal;
    bool emitenteVisivel = true;
    modal.Esperar([&](TForm& f) {
        auto& d = dynamic_cast<TfrmDlgGerarChaveAcesso&>(f);
        emitenteVisivel = !d.edtUF->isHidden() || !d.edtCNPJ->isHidden() || !d.lblCNPJ->isHidden();
        d.edtNumero->setText(QStringLiteral("42"));
        d.edtCodigoNumerico->setText(QStringLiteral("12345678"));
        d.btnGerarClick();
        return int(mrOk);
    });
    modal.Esperar([](TForm&) { return int(mrCancel); });
    QString chave;
    EXPECT_TRUE(TfrmDlgGerarChaveAcesso::Executar(false, chave));
    EXPECT_FALSE(emitenteVisivel);
    EXPECT_EQ(chave, ComDigito(Chave43("35", "2612", CnpjEmpresa, "55", 1, 42, 1, 12345678)));
    EXPECT_FALSE(TfrmDlgGerarChaveAcesso::Executar(true, chave));
    EXPECT_EQ(chave, QString());
}
