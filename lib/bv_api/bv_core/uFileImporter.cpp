#include "uFileImporter.h"

#include "uAppCoreLogger.h"

#include <Cp1252.h>
#include <Variants.h>
#include <fbIdentifier.h>

#include <QFile>
#include <QScopeGuard>
#include <QStringDecoder>

namespace uFileImporter_impl {

bool SoDigitos(const QString& Texto) {
    for (QChar c : Texto)
        if (c < u'0' || c > u'9') return false;
    return true;
}

int Numero(const QString& Texto, int Inicio, int Tamanho) { return Texto.mid(Inicio, Tamanho).toInt(); }

// The date, time or date-time of a field's text: exactly its digits.
// A date that exists and that a shop's file can hold: the year 0001 exists,
// but no stock, note or registry of this system is dated before 1900.
bool LerData(const QString& Texto, TDateTime& Valor) {
    return Texto.size() == 8 && SoDigitos(Texto) && Numero(Texto, 0, 4) >= 1900 &&
           TryEncodeDate(Numero(Texto, 0, 4), Numero(Texto, 4, 2), Numero(Texto, 6, 2), Valor);
}

bool LerHora(const QString& Texto, TDateTime& Valor) {
    return Texto.size() == 6 && SoDigitos(Texto) &&
           TryEncodeTime(Numero(Texto, 0, 2), Numero(Texto, 2, 2), Numero(Texto, 4, 2), 0, Valor);
}

bool LerDataHora(const QString& Texto, TDateTime& Valor) {
    TDateTime data, hora;
    if (Texto.size() != 14 || !LerData(Texto.left(8), data) || !LerHora(Texto.mid(8), hora)) return false;
    Valor = data + hora.Value();
    return true;
}

// The number reader of the RTL reads the process's decimal separator; the
// layout's separator is swapped in, and a text that already holds the
// process's one (a thousands mark, here) is refused.
bool ComSeparadorDoProcesso(const QString& Texto, QChar Separador, QString& Convertido) {
    const QChar doProcesso = FormatSettings.DecimalSeparator;
    if (Separador != doProcesso && Texto.contains(doProcesso)) return false;
    Convertido = Texto;
    Convertido.replace(Separador, doProcesso);
    return true;
}

bool LerReal(const QString& Texto, QChar Separador, double& Valor) {
    QString convertido;
    return ComSeparadorDoProcesso(Texto, Separador, convertido) && TryStrToFloat(convertido, Valor);
}

bool LerMoeda(const QString& Texto, QChar Separador, Currency& Valor) {
    QString convertido;
    return ComSeparadorDoProcesso(Texto, Separador, convertido) && TryStrToCurr(convertido, Valor);
}

// Decimal digits only: the RTL reader also takes "$1F" and "0x1F", which
// would reach SQL as text that no integer column accepts.
bool LerInteiro(const QString& Texto, qint64& Valor) {
    for (QChar c : Texto)
        if (c == u'$' || c == u'x' || c == u'X') return false;
    return TryStrToInt64(Texto, Valor);
}

QString ComPonto(const QString& Numero) {
    QString s = Numero;
    return s.replace(FormatSettings.DecimalSeparator, u'.');
}

// A line longer than any layout needs is not a record: reading it whole
// would let one file take all the memory.
constexpr qint64 MaxBytesLinha = 64 * 1024;
// What a message quotes of a bad value: enough to find it in the file.
constexpr qsizetype MaxCaracteresValor = 100;

QString Resumo(const QString& Valor) {
    return Valor.size() <= MaxCaracteresValor ? Valor : Valor.left(MaxCaracteresValor) + u'…';
}

// Control characters of a bad line would split or garble the error file.
QString SemControles(const QString& Texto) {
    QString s = Texto;
    for (QChar& c : s)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) c = u'?';
    return s;
}

// The line without its LF or CR LF.
QByteArrayView SemFimDeLinha(QByteArrayView Bytes) {
    if (Bytes.endsWith('\n')) Bytes.chop(1);
    if (Bytes.endsWith('\r')) Bytes.chop(1);
    return Bytes;
}

// A line is UTF-8 when it decodes as such; otherwise it is what the old
// program wrote, Windows-1252, where every byte is a character.
QString DecodificarLinha(const QByteArray& Linha) {
    const QByteArrayView Bytes = SemFimDeLinha(Linha);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString texto = utf8.decode(Bytes);
    if (!utf8.hasError()) return texto;
    return Cp1252::Decode(Bytes);
}

// The message of a non-empty text its field type refuses; empty when it
// passes. Separador is the item's decimal separator.
QString ErroDoTipo(const TDataExchangeItemField& Campo, int Posicao, const QString& Texto, QChar Separador) {
    const QString nome = Campo.NomeExibicao();
    const int tamanho = int(Texto.size());
    const QString mostrado = Resumo(Texto);
    const QString invalido = QStringLiteral("O campo \"%s\" (posição %d) contém um valor inválido (%s). ");
    const QString maisCaracteres =
        invalido + QStringLiteral("O campo contém mais caracteres (%d) do que é permitido (%d)");
    qint64 inteiro = 0;
    double real = 0;
    Currency moeda;
    TDateTime data;
    switch (Campo.Tipo()) {
        case tciTexto:
            if (tamanho <= Campo.Tamanho()) return {};
            return Format(maisCaracteres, {nome, Posicao, mostrado, tamanho, Campo.Tamanho()});
        case tciSmallInt:
        case tciInteger: {
            const qint64 limite = Campo.Tipo() == tciSmallInt ? 32767 : 2147483647;
            if (LerInteiro(Texto, inteiro) && inteiro >= -limite && inteiro <= limite) return {};
            return Format(invalido + QStringLiteral("O campo suporta apenas números. Faixa de valores: %d..%d"),
                          {nome, Posicao, mostrado, -limite, limite});
        }
        case tciWord:
            if (LerInteiro(Texto, inteiro) && inteiro >= 0 && inteiro <= 65535) return {};
            return Format(invalido + QStringLiteral("O campo suporta apenas números. Faixa de valores: 0..%d"),
                          {nome, Posicao, mostrado, 65535});
        case tciSimNao:
            if (QStringLiteral("SN").contains(Texto)) return {};
            return Format(invalido + QStringLiteral("O campo suporta apenas os valores 'S' p/ Sim ou 'N' p/ Não"),
                          {nome, Posicao, mostrado});
        case tciFloat:
        case tciNumero:  // checked like a float, as GerarInsert writes it as one
        case tciCurrency:
            if (Campo.Tipo() == tciCurrency ? LerMoeda(Texto, Separador, moeda) : LerReal(Texto, Separador, real))
                return {};
            return Format(invalido + QStringLiteral("O campo suporta apenas números. Formato = N(%d)"),
                          {nome, Posicao, mostrado, Campo.Tamanho()});
        case tciData:
            if (tamanho > 8)
                return Format(maisCaracteres + QStringLiteral(". O campo deve conter uma data no formato 'AAAAMMDD'"),
                              {nome, Posicao, mostrado, tamanho, 8});
            if (LerData(Texto, data)) return {};
            return Format(invalido + QStringLiteral("O campo deve conter uma data no formato 'AAAAMMDD'"),
                          {nome, Posicao, mostrado});
        case tciHora:
            if (tamanho > 6) return Format(maisCaracteres, {nome, Posicao, mostrado, tamanho, 6});
            if (LerHora(Texto, data)) return {};
            return Format(invalido + QStringLiteral("O campo deve conter uma hora no formato 'HHMMSS'"),
                          {nome, Posicao, mostrado});
        case tciDataHora:
            if (tamanho > 14)
                return Format(QStringLiteral("O campo %s (posição %d) contém um valor inválido (%s). O campo contém "
                                             "mais caracteres (%d) do que é permitido (%d)"),
                              {nome, Posicao, mostrado, tamanho, 14});
            if (LerDataHora(Texto, data)) return {};
            return Format(QStringLiteral("O campo %s (posição %d) contém um valor inválido (%s). O campo deve conter "
                                         "uma data/hora no formato 'AAAAMMDDHHMMSS'"),
                          {nome, Posicao, mostrado});
        default:
            return {};
    }
}

QString Identificador(const QString& Nome) {
    if (!fb::IsPlainIdentifier(Nome))
        throw EArgumentoInvalido(QStringLiteral("GerarInsert: \"%1\" is not a plain identifier").arg(Nome));
    return Nome;
}

QString ErroConversao(const TDataExchangeItemField& Campo, const QString& Texto) {
    return QStringLiteral("O valor do campo ") + Campo.Descricao() + QStringLiteral(" é inválido: \"") + Resumo(Texto) +
           QStringLiteral("\" ou não está no formato esperado");
}

// A loaded value, or a typed default, as SQL text.
QString ValorSQL(const TDataExchangeItemField& Campo, const QVariant& Valor) {
    switch (Campo.Tipo()) {
        case tciFloat:
            return ComPonto(FloatToStr(VarToFloat(Valor)));
        case tciNumero: {
            // Loaded as text: read it, so that only a number reaches the statement.
            double numero = 0;
            if (Valor.typeId() == QMetaType::QString) {
                if (!LerReal(Valor.toString(), Campo.SeparadorDecimal(), numero))
                    throw uAppCore::EValidationError(ErroConversao(Campo, Valor.toString()));
            } else {
                numero = VarToFloat(Valor);
            }
            return ComPonto(FloatToStr(numero));
        }
        case tciCurrency:
            return ComPonto(CurrToStr(VarToCurr(Valor)));
        case tciSimNao:
            return VarToBool(Valor) ? QStringLiteral("'T'") : QStringLiteral("'F'");
        case tciData:
            return QuotedStr(FormatDateTime(QStringLiteral("yyyy-mm-dd"), VarToDateTime(Valor)));
        case tciHora:
            return QuotedStr(FormatDateTime(QStringLiteral("hh:nn:ss"), VarToDateTime(Valor)));
        case tciDataHora:
            return QuotedStr(FormatDateTime(QStringLiteral("yyyy-mm-dd hh:nn:ss"), VarToDateTime(Valor)));
        default:
            return QuotedStr(VarToStr(Valor));
    }
}

QString PadraoSQL(const TDataExchangeItemField& Campo) {
    const QVariant padrao = Campo.Padrao();
    if (VarIsNull(padrao)) return Campo.Obrigatorio() ? QStringLiteral("''") : QStringLiteral("null");
    // A text default goes as written; a typed one (a number, a date) is
    // written as its field type writes values, or "1,5" and "13/12/2026"
    // would reach the server in the Brazilian forms it misreads.
    if (padrao.typeId() == QMetaType::QString) return QuotedStr(padrao.toString());
    return ValorSQL(Campo, padrao);
}

}  // namespace uFileImporter_impl

using namespace uFileImporter_impl;

// ---- TDataExchangeItemField ---------------------------------------------------

TDataExchangeItemField::TDataExchangeItemField(const QString& Nome, const QString& Descricao, Byte Tipo, int Tamanho,
                                               bool Obrigatorio, const QVariant& Padrao, QChar SeparadorDecimal)
    : FObrigatorio(Obrigatorio),
      FTipo(Tipo),
      FDescricao(Descricao),
      FNome(Nome),
      FTamanho(Tamanho),
      FPadrao(Padrao),
      FSeparadorDecimal(SeparadorDecimal) {}

TDataExchangeItemField::TDataExchangeItemField(const QString& Nome, const QString& Descricao, Byte Tipo, int Tamanho,
                                               bool Obrigatorio, const QVariant& Padrao,
                                               TValidadorCampoImportacao Validador)
    : TDataExchangeItemField(Nome, Descricao, Tipo, Tamanho, Obrigatorio, Padrao, u'.') {
    FValidador = std::move(Validador);
}

TDataExchangeItemField::TDataExchangeItemField(const QString& Nome, const QString& Descricao, Byte Tipo, int Tamanho,
                                               bool Obrigatorio, TValidadorCampoImportacao Validador)
    : TDataExchangeItemField(Nome, Descricao, Tipo, Tamanho, Obrigatorio, QVariant(), std::move(Validador)) {}

std::unique_ptr<TDataExchangeItemField> TDataExchangeItemField::CreateComTamanho(const QString& Nome,
                                                                                 const QString& Descricao, Byte Tipo,
                                                                                 int Tamanho, bool Obrigatorio) {
    return std::make_unique<TDataExchangeItemField>(Nome, Descricao, Tipo, Tamanho, Obrigatorio, QVariant(), u'.');
}

std::unique_ptr<TDataExchangeItemField> TDataExchangeItemField::CreatePorTipo(const QString& Nome,
                                                                              const QString& Descricao, Byte Tipo,
                                                                              bool Obrigatorio,
                                                                              QChar SeparadorDecimal) {
    return std::make_unique<TDataExchangeItemField>(Nome, Descricao, Tipo, TamanhoPorTipo(Tipo), Obrigatorio,
                                                    QVariant(), SeparadorDecimal);
}

int TDataExchangeItemField::TamanhoPorTipo(Byte Tipo) {
    switch (Tipo) {
        case tciTexto:
            return 512;
        case tciSmallInt:
        case tciInteger:
        case tciWord:
            return 10;
        case tciSimNao:
            return 1;
        case tciFloat:
            return 26;
        case tciCurrency:
            return 18;
        case tciData:
            return 8;
        case tciHora:
            return 6;
        case tciDataHora:
            return 16;
        default:
            return 0;
    }
}

IConfiguration& TDataExchangeItemField::Config() const {
    if (!FConfig) FConfig = std::make_shared<TConfiguration>();
    return *FConfig;
}

QString TDataExchangeItemField::NomeExibicao() const { return Trim(FDescricao).isEmpty() ? FNome : FDescricao; }

// ---- TDataExchangeItemFields --------------------------------------------------

TDataExchangeItemField& TDataExchangeItemFields::Add(std::unique_ptr<TDataExchangeItemField> Campo) {
    FItems.push_back(std::move(Campo));
    return *FItems.back();
}

TDataExchangeItemField& TDataExchangeItemFields::operator[](int Index) const {
    if (Index < 0 || Index >= Count())
        throw EListError(Format(QStringLiteral("List index out of bounds (%d)"), {Index}));
    return *FItems[size_t(Index)];
}

TDataExchangeItemField& TDataExchangeItemFields::FieldByName(const QString& Nome) const {
    for (auto i = FItems.rbegin(); i != FItems.rend(); ++i)
        if (SameText((*i)->Nome(), Nome)) return **i;
    throw Exception(Format(QStringLiteral("Campo '%s' não encontrado"), {Nome}));
}

// ---- TImportableItem ----------------------------------------------------------

TImportableItem::TImportableItem() : TImportableItem(u'.') {}

TImportableItem::TImportableItem(QChar SeparadorDecimal) : FSeparadorDecimal(SeparadorDecimal) {}

bool TImportableItem::Validar(const QString& Linha, IFileImporter& Importer) {
    bool valido = true;
    try {
        const QStringList campos = SplitFields(Linha);
        if (campos.size() != FFields.Count()) {
            Importer.LogError(
                Format(QStringLiteral(
                           "Registro inválido. Qtde de campos diferente do esperado. Esperado = %d, encontrado = %d"),
                       {FFields.Count(), int(campos.size())}));
            return false;
        }
        for (int i = 0; i < FFields.Count(); ++i) ValidarCampo(FFields[i], i + 1, campos[i], Importer, valido);
    } catch (const Exception& e) {
        // Logged rather than only refused: a line refused without a message
        // would leave the error file clean and drop the record unseen.
        Importer.LogError(QStringLiteral("Erro no importador: ") + e.Message());
        return false;
    }
    return valido;
}

void TImportableItem::ValidarCampo(const TDataExchangeItemField& Campo, int Posicao, const QString& Texto,
                                   IFileImporter& Importer, bool& Valido) const {
    const auto erro = [&](const QString& Mensagem) {
        Importer.LogError(Mensagem);
        Valido = false;
    };
    const QString nome = Campo.NomeExibicao();
    if (Texto.size() > Campo.Tamanho())
        erro(Format(QStringLiteral("O campo \"%s\" (posição %d) contém um valor inválido. O tamanho máximo do campo "
                                   "é de %d caracteres"),
                    {nome, Posicao, Campo.Tamanho()}));
    if (!Texto.isEmpty()) {
        if (const QString mensagem = ErroDoTipo(Campo, Posicao, Texto, FSeparadorDecimal); !mensagem.isEmpty())
            erro(mensagem);
    } else if (Campo.Obrigatorio()) {
        erro(Format(QStringLiteral("O campo %s (posição %d) é obrigatório."), {nome, Posicao}));
    }

    if (const auto validador = Campo.Validador()) {
        QString mensagem;
        bool ok = false;
        try {
            ok = validador(Importer, Texto, mensagem);
        } catch (const Exception& e) {
            mensagem = QStringLiteral("Erro no importador: ") + e.Message();
        } catch (const std::exception& e) {
            mensagem = QStringLiteral("Erro no importador: ") + QString::fromUtf8(e.what());
        }
        if (!ok) erro(mensagem);
    }
}

void TImportableItem::Carregar(const QString& Linha) {
    const QStringList campos = SplitFields(Linha);
    if (campos.size() != FFields.Count())
        throw uAppCore::EValidationError(Format(
            QStringLiteral("Registro inválido. Qtde de campos diferente do esperado. Esperado = %d, encontrado = %d"),
            {FFields.Count(), int(campos.size())}));
    FPropriedades.SetValues(QStringLiteral("type"), Linha.left(3));
    for (int i = 0; i < FFields.Count(); ++i) {
        TDataExchangeItemField& campo = FFields[i];
        const QString& texto = campos[i];
        const Byte tipo = campo.Tipo();
        if (tipo == tciSimNao) {
            campo.SetValor(texto == QStringLiteral("S"));
            continue;
        }
        const bool convertido = tipo == tciFloat || tipo == tciCurrency || tipo == tciData || tipo == tciHora ||
                                tipo == tciDataHora || tipo == tciSmallInt || tipo == tciInteger || tipo == tciWord;
        if (!convertido) {
            campo.SetValor(texto);
            continue;
        }
        if (texto.isEmpty()) continue;
        bool ok = true;
        TDateTime data;
        double real = 0;
        Currency moeda;
        switch (tipo) {
            case tciData:
                ok = LerData(texto, data);
                campo.SetValor(QVariant::fromValue(data));
                break;
            case tciHora:
                ok = LerHora(texto, data);
                campo.SetValor(QVariant::fromValue(data));
                break;
            case tciDataHora:
                ok = LerDataHora(texto, data);
                campo.SetValor(QVariant::fromValue(data));
                break;
            case tciFloat:
                ok = LerReal(texto, campo.SeparadorDecimal(), real);
                campo.SetValor(real);
                break;
            case tciCurrency:
                ok = LerMoeda(texto, campo.SeparadorDecimal(), moeda);
                campo.SetValor(QVariant::fromValue(moeda));
                break;
            default:
                campo.SetValor(texto);
                break;  // integers stay text
        }
        if (!ok) throw uAppCore::EValidationError(ErroConversao(campo, texto));
    }
}

// ---- Delimited items ----------------------------------------------------------

TDelimitedImportableItem::TDelimitedImportableItem(QChar Delimitador, QChar SeparadorDecimal)
    : TImportableItem(SeparadorDecimal), FDelimitador(Delimitador) {}

QStringList TDelimitedImportableItem::Pecas(const QString& Linha) const {
    return Linha.split(FDelimitador, Qt::KeepEmptyParts);
}

QStringList TDelimitedImportableItem::SplitFields(const QString& Linha) const {
    QStringList pecas = Pecas(Linha);
    pecas.removeFirst();  // the record code
    return pecas;
}

QStringList TDelimitedImportableItemNoRecName::SplitFields(const QString& Linha) const { return Pecas(Linha); }

TPipeDelimitedImportableItem::TPipeDelimitedImportableItem(QChar SeparadorDecimal)
    : TDelimitedImportableItem(u'|', SeparadorDecimal) {}

// ---- TImportableItemList ------------------------------------------------------

int TImportableItemList::Add(IImportableItemPtr Item) {
    FItems.append(std::move(Item));
    return int(FItems.size()) - 1;
}

IImportableItemPtr TImportableItemList::GetItem(int Index) const {
    if (Index < 0 || Index >= Count())
        throw EListError(Format(QStringLiteral("List index out of bounds (%d)"), {Index}));
    return FItems[Index];
}

IImportableItemPtr TImportableItemList::First() const { return FItems.isEmpty() ? nullptr : FItems.first(); }

IImportableItemPtr TImportableItemList::Last() const { return FItems.isEmpty() ? nullptr : FItems.last(); }

int TImportableItemList::IndexOf(const IImportableItemPtr& Item) const { return int(FItems.indexOf(Item)); }

void TImportableItemList::Insert(int Index, IImportableItemPtr Item) {
    if (Index < 0 || Index > Count())
        throw EListError(Format(QStringLiteral("List index out of bounds (%d)"), {Index}));
    FItems.insert(Index, std::move(Item));
}

void TImportableItemList::Put(int Index, IImportableItemPtr Item) {
    if (Index < 0 || Index >= Count())
        throw EListError(Format(QStringLiteral("List index out of bounds (%d)"), {Index}));
    FItems[Index] = std::move(Item);
}

int TImportableItemList::Remove(const IImportableItemPtr& Item) {
    const int indice = IndexOf(Item);
    if (indice >= 0) FItems.removeAt(indice);
    return indice;
}

// ---- TFileImporter ------------------------------------------------------------

TFileImporter::TFileImporter(IImportStrategyPtr Estrategia) : FEstrategia(std::move(Estrategia)) {}

QString TFileImporter::ArquivoErros(const QString& Arquivo) {
    const QString arquivo = ChangeFileExt(Arquivo, QStringLiteral(".err"));
    // An input that is itself an ".err" file must not be deleted as its own
    // error file.
    return arquivo == Arquivo ? Arquivo + QStringLiteral(".err") : arquivo;
}

void TFileImporter::LogError(const QString& Msg) {
    const QString linha = Format(QStringLiteral("%.10d: %s"), {FLineNumber + 1, SemControles(Msg)});
    FErros.Add(linha);
    GetLogger()->Error(linha);
}

void TFileImporter::DoProgress(int Posicao, int Total) {
    if (FOnProgress) FOnProgress(*this, Posicao, Total);
}

bool TFileImporter::_Execute(const QString& Arquivo, IImportStatePtr EstadoInicial, bool SomenteValidar) {
    const ILoggerPtr logger = GetLogger();
    logger->Enter(QStringLiteral("TFileImporter._Execute"));
    const auto sair = qScopeGuard([&] { logger->Leave(); });

    if (!FileExists(Arquivo)) {
        const QString mensagem = Format(QStringLiteral("Arquivo não encontrado \"%s\""), {Arquivo});
        logger->Error(mensagem);
        throw Exception(mensagem);
    }
    const QString arquivoErros = ArquivoErros(Arquivo);
    if (FileExists(arquivoErros)) {
        logger->DebugFmt(QStringLiteral("Excluindo arquivo \"%s\""), {arquivoErros});
        DeleteFile(arquivoErros);
    }
    FLineNumber = 0;
    FFileName = Arquivo;
    FErros.Clear();

    logger->InfoFmt(QStringLiteral("Iniciando a preparação do arquivo de importação \"%s\""), {Arquivo});
    const bool completo = LerLinhas(Arquivo, std::move(EstadoInicial));
    if (completo) {
        logger->InfoFmt(QStringLiteral("Preparação do arquivo de importação \"%s\" concluída com sucesso"), {Arquivo});
    } else {
        logger->ErrorFmt(QStringLiteral("Não foi possível concluir a preparação do arquivo de importação \"%s\" com "
                                        "sucesso: Final de arquivo inesperado"),
                         {Arquivo});
        LogError(
            QStringLiteral("Estrutura do arquivo inválida. Verifique se a estrutura do arquivo obedece a sequencia "
                           "de registros esperada"));
    }

    if (FErros.Count() > 0) {
        FErros.SaveToFile(arquivoErros);
        return false;
    }
    logger->InfoFmt(QStringLiteral("Iniciando importação do arquivo \"%s\""), {Arquivo});
    if (!SomenteValidar) {
        Assert(FEstrategia != nullptr, QStringLiteral("TFileImporter: no import strategy"));
        FEstrategia->Import(*this);
    }
    logger->InfoFmt(QStringLiteral("Importação do arquivo \"%s\" concluída com sucesso"), {Arquivo});
    return true;
}

bool TFileImporter::LerLinhas(const QString& Arquivo, IImportStatePtr Estado) {
    const ILoggerPtr logger = GetLogger();
    const QString erroAbertura = QStringLiteral(
        "Erro ao abrir o arquivo. O arquivo pode estar em uso por outro programa ou você pode não ter permissão de "
        "acesso ao arquivo");
    QFile arquivo(QString(Arquivo).replace(u'\\', u'/'));
    logger->DebugFmt(QStringLiteral("Abrindo arquivo \"%s\""), {Arquivo});
    if (!arquivo.open(QIODevice::ReadOnly)) throw EInOutError(erroAbertura);
    const auto fechar = qScopeGuard([&] {
        arquivo.close();
        logger->DebugFmt(QStringLiteral("Fechando arquivo \"%s\""), {Arquivo});
    });

    while (!arquivo.atEnd()) {
        // Room for the longest line taken, its CR LF and one byte more.
        const QByteArray bytes = arquivo.readLine(MaxBytesLinha + 4);
        if (bytes.isEmpty() && arquivo.error() != QFileDevice::NoError)
            throw EInOutError(
                QStringLiteral("TFileImporter: cannot read \"%1\": %2").arg(Arquivo, arquivo.errorString()));
        if (SemFimDeLinha(bytes).size() > MaxBytesLinha) {
            const QString mensagem = Format(
                QStringLiteral("A linha %d do arquivo \"%s\" é longa demais (mais de %d KB). Verifique se este é o "
                               "arquivo de importação correto."),
                {FLineNumber + 1, Arquivo, int(MaxBytesLinha / 1024)});
            logger->Error(mensagem);
            throw Exception(mensagem);
        }
        const QString linha = DecodificarLinha(bytes);
        IImportStatePtr proximo;
        try {
            proximo = Estado->ProcessarLinha(linha);
        } catch (const uAppCore::EValidationError& e) {
            // A value the state could not load is this line's problem only.
            LogError(e.Message());
            proximo = Estado;
        }
        if (!proximo) {
            logger->Debug(QStringLiteral("Abortando..."));
            return false;
        }
        Estado = std::move(proximo);
        ++FLineNumber;
    }
    return true;
}

// ---- TImporterSQLCommandGenerator ---------------------------------------------

QString TImporterSQLCommandGenerator::GerarInsert(IImportableItem& Item) {
    QStringList colunas, valores;
    TDataExchangeItemFields& campos = Item.GetFields();
    for (int i = 0; i < campos.Count(); ++i) {
        const TDataExchangeItemField& campo = campos[i];
        if (campo.Config().GetBooleanDef(QStringLiteral("ignore_on_sql_gen"), false)) continue;
        colunas << Identificador(campo.Nome());
        const QVariant valor = campo.Valor();
        valores << (!VarIsNull(valor) && !VarToStr(valor).isEmpty() ? ValorSQL(campo, valor) : PadraoSQL(campo));
    }
    return QStringLiteral("insert into ") + Identificador(Item.GetPropriedades().Values(QStringLiteral("NomeTabela"))) +
           QStringLiteral(" (") + colunas.join(QStringLiteral(", ")) + QStringLiteral(")") + sLineBreak +
           QStringLiteral("values") + sLineBreak + QStringLiteral("(") + valores.join(QStringLiteral(", ")) +
           QStringLiteral(");");
}
