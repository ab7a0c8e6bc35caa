// Field validators and the record updater of unit uAppCore, the Variant helpers NullIf and IfNull,
// JSON values as Variants and the postal-code web look-up.
#pragma once

#include <DB.h>
#include <IBQuery.h>

#include <QString>
#include <QVariant>

#include <memory>

QT_BEGIN_NAMESPACE
class QJsonValue;
QT_END_NAMESPACE

// ---- Field validators -----------------------------------------------------

// OnValidate handlers for dataset fields, assigned as
// `Campo.OnValidate = TValidadorCampos::ValidarCEP;`. Each reads the field's
// text (empty for Null) and raises uAppCore::EValidationError with its
// message, so the field keeps its old value and the edit stays on it.
class TValidadorCampos {
public:
    TValidadorCampos() = delete;

    // Not Null and not below zero (down to -0.0001 passes).
    static void ValidarValor(TField& Sender);
    static void ValidarQuantidade(TField& Sender);
    // Not Null and within 0..100.
    static void ValidarPercentual(TField& Sender);
    // The others accept an empty text.
    static void ValidarEmail(TField& Sender);
    static void ValidarURL(TField& Sender);
    static void ValidarTelefone(TField& Sender);
    static void ValidarNumerico(TField& Sender);
    static void ValidarData(TField& Sender);  // FormatSettings' short date
    static void ValidarDataHora(TField& Sender);
    static void ValidarCodigoMunicipio(TField& Sender);
    static void ValidarReferencia(TField& Sender);
    static void ValidarLocalizacao(TField& Sender);
    static void ValidarCEP(TField& Sender);
};

// ---- Record updater -------------------------------------------------------

// The update handler business objects give their query datasets:
//   qry.OnUpdateRecord = [](TDataSet& D, TUpdateKind K, TIBUpdateAction& A) {
//       TTableDataUpdater::UpdateRecord(QStringLiteral("CLIENTES"), D, K, A, QStringLiteral("CODCLIENTE"), {});
//   };
class TTableDataUpdater {
public:
    TTableDataUpdater() = delete;

    // Writes the record DataSet shows into Tabela (inserted, changed or
    // deleted as UpdateKind says) on the query's transaction, with every
    // value a bound parameter, and sets UpdateAction to uaApplied. Chaves is
    // one key column name or a list of them; CamposIgnorados lists fields
    // that are not columns of Tabela (separated by commas, semicolons or
    // blanks). A modify or delete that finds no row raises "Record not found
    // or changed by another user"; names that are not plain identifiers and
    // a missing key raise EDatabaseError. Database errors pass on.
    static void UpdateRecord(const QString& Tabela, TDataSet& DataSet, TUpdateKind UpdateKind,
                             TIBUpdateAction& UpdateAction, const QVariant& Chaves, const QString& CamposIgnorados);
};

// ---- Value functions ------------------------------------------------------

// Null when Valor equals ValorNulo (Null equals Null), else Valor.
QVariant NullIf(const QVariant& Valor, const QVariant& ValorNulo);
// Padrao when Valor is Null, else Valor.
QVariant IfNull(const QVariant& Valor, const QVariant& Padrao);
// Null for an absent value or JSON null; Booleans, integers (qint64) and
// other numbers (double) keep their kind. A text that is exactly
// "yyyy-mm-ddThh:nn:ss.zzzZ" becomes a TDateTime, "yyyy-mm-dd" a date and
// "Thh:nn:ss.zzzZ" a time, with no time-zone conversion; any other text, an
// impossible date among them, stays text. Arrays and objects give their
// compact JSON text.
QVariant JsonParaVariant(const QJsonValue& Valor);

// ---- Postal-code web look-up ------------------------------------------------

class ICepInfo {
public:
    virtual ~ICepInfo() = default;
    virtual QString GetBairro() const = 0;
    virtual QString GetCidade() const = 0;
    virtual QString GetCodigoIBGE() const = 0;
    virtual QString GetComplemento() const = 0;
    virtual QString GetLogradouro() const = 0;
    virtual QString GetUF() const = 0;
    virtual QString GetCEP() const = 0;
    virtual void SetBairro(const QString& Value) = 0;
    virtual void SetCidade(const QString& Value) = 0;
    virtual void SetCodigoIBGE(const QString& Value) = 0;
    virtual void SetComplemento(const QString& Value) = 0;
    virtual void SetLogradouro(const QString& Value) = 0;
    virtual void SetUF(const QString& Value) = 0;
    virtual void SetCEP(const QString& Value) = 0;
};
using ICepInfoPtr = std::shared_ptr<ICepInfo>;

class TCepInfo : public ICepInfo {
public:
    QString GetBairro() const override { return FBairro; }
    QString GetCidade() const override { return FCidade; }
    QString GetCodigoIBGE() const override { return FCodigoIBGE; }
    QString GetComplemento() const override { return FComplemento; }
    QString GetLogradouro() const override { return FLogradouro; }
    QString GetUF() const override { return FUF; }
    QString GetCEP() const override { return FCEP; }
    void SetBairro(const QString& Value) override { FBairro = Value; }
    void SetCidade(const QString& Value) override { FCidade = Value; }
    void SetCodigoIBGE(const QString& Value) override { FCodigoIBGE = Value; }
    void SetComplemento(const QString& Value) override { FComplemento = Value; }
    void SetLogradouro(const QString& Value) override { FLogradouro = Value; }
    void SetUF(const QString& Value) override { FUF = Value; }
    void SetCEP(const QString& Value) override { FCEP = Value; }

private:
    QString FBairro, FCidade, FCodigoIBGE, FComplemento, FLogradouro, FUF, FCEP;
};

// Where the look-up asks. The station settings set it at start-up; until
// then the defaults hold.
struct TServicoCEPWeb {
    // Scheme, host and optional port; "/ws/<CEP>/json" is added to it.
    QString Endereco = QStringLiteral("https://viacep.com.br");
    // PEM bundle of further trusted authorities; the system's store is
    // always used.
    QString ArquivoCA;
    // Milliseconds, for the connection and again for the whole answer; 0 or
    // less stands for this default.
    int TimeOut = 30000;
};
TServicoCEPWeb ServicoCEPWeb();
void SetServicoCEPWeb(const TServicoCEPWeb& Servico);

// Asks the postal-code web service about the 8 digits of CEP (other
// characters are dropped; a code without exactly 8 digits is not asked).
// Redirects are followed only to HTTPS addresses.
// None when the service does not know the code or answers another status
// than 200. A connection that fails or times out raises EInOutError; an
// answer that is not a JSON object raises EConvertError. Blocks the caller.
ICepInfoPtr ConsultarCEPWeb(const QString& CEP);

// CST codes of PIS/COFINS and IPI: a blank text is valid exactly when the
// code is not required; otherwise the trimmed text is one of the list.
class TCST_PIS_COFINS {
public:
    TCST_PIS_COFINS() = delete;
    static bool Valido(const QString& CST, bool Obrigatorio);
};

class TCST_IPI {
public:
    TCST_IPI() = delete;
    static bool Valido(const QString& CST, bool Obrigatorio);
};

// The version flags of a program file. Linux executables carry no version
// resource, so only the running program can answer, from how it was built:
// Debug when built without NDEBUG, the others from QD_PRERELEASE,
// QD_PRIVATEBUILD and QD_SPECIALBUILD. Any other file answers false with
// every flag false, as a file without a version resource did.
bool InfoVersaoArquivo(const QString& Arquivo, bool& SpecialBuild, bool& PrivateBuild, bool& Debug, bool& PreRelease);
// The Windows folder has no Linux twin; the system configuration folder
// plays its part. (PastaSistema and PastaTemporaria are ztFunc's.)
QString PastaWindows();
