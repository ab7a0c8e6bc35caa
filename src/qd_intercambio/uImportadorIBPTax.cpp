#include "uImportadorIBPTax.h"

#include <cmath>

#include <DateUtils.h>
#include <IB.h>
#include <IBSQL.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConnection.h>
#include <dmEmpresas.h>
#include <uAppCoreLogger.h>

#include <QDate>
#include <QHash>
#include <QRegularExpression>

namespace uImportadorIBPTax_impl {

const QString CampoTabelaId = QStringLiteral("tabela_id");

// "dd/mm/yyyy", a real day: the file's only date form.
QDate LerData(const QString& Texto) {
    static const QRegularExpression formato(QStringLiteral("^[0-9]{2}/[0-9]{2}/[0-9]{4}$"));
    if (!formato.match(Texto).hasMatch()) return {};
    return QDate::fromString(Texto, QStringLiteral("dd/MM/yyyy"));
}

TValidadorCampoImportacao ValidadorData(const char* Campo, int Posicao) {
    return [Campo, Posicao](IFileImporter&, const QString& Texto, QString& Mensagem) {
        if (Texto.isEmpty() || LerData(Texto).isValid()) return true;
        Mensagem = Format(QStringLiteral("O campo \"%s\" (posição %d) contém um valor inválido (%s). O campo deve "
                                         "conter uma data no formato 'DD/MM/AAAA'"),
                          {QString::fromUtf8(Campo), Posicao, Texto.left(100)});
        return false;
    };
}

// The kind of table (0 NCM, 1 NBS, 2 services) is kept in two characters.
bool ValidarTabela(IFileImporter&, const QString& Texto, QString& Mensagem) {
    bool ok = false;
    const int tabela = Texto.toInt(&ok);
    if (Texto.isEmpty() || !ok || (tabela >= 0 && tabela <= 99)) return true;  // the type check tells the rest
    Mensagem = Format(QStringLiteral("O campo \"Tabela\" (posição 3) contém um valor inválido (%s). O campo suporta "
                                     "valores de 0 a 99"),
                      {Texto.left(100)});
    return false;
}

// A rate is a share of the price, printed on the consumer's receipt: from 0
// to 100 %. What is no number at all is the type check's to tell.
TValidadorCampoImportacao ValidadorAliquota(const char* Campo, int Posicao) {
    return [Campo, Posicao](IFileImporter&, const QString& Texto, QString& Mensagem) {
        bool ok = false;
        const double taxa = QString(Texto).replace(u',', u'.').toDouble(&ok);
        if (Texto.isEmpty() || !ok || (std::isfinite(taxa) && taxa >= 0 && taxa <= 100)) return true;
        Mensagem = Format(QStringLiteral("O campo \"%s\" (posição %d) contém um valor inválido (%s). A alíquota deve "
                                         "estar entre 0 e 100%%"),
                          {QString::fromUtf8(Campo), Posicao, Texto.left(100)});
        return false;
    };
}

// An NCM code is digits only.
bool ValidarCodigo(IFileImporter&, const QString& Texto, QString& Mensagem) {
    static const QRegularExpression digitos(QStringLiteral("^[0-9]*$"));
    if (digitos.match(Texto).hasMatch()) return true;
    Mensagem = Format(QStringLiteral("O campo \"Código\" (posição 1) contém um valor inválido (%s). O código deve "
                                     "conter apenas algarismos"),
                      {Texto.left(100)});
    return false;
}

struct TCampo {
    const char* Nome;
    const char* Descricao;
    Byte Tipo;
    int Tamanho;  // 0: the type's
    bool Obrigatorio;
    bool NaLinhaDoItem;
    TValidadorCampoImportacao Validador;
};

// Texts are bounded by the columns that keep them, so that a value the table
// cannot hold is refused with its line instead of failing the insert.
const TCampo Campos[] = {
    {"codigo", "Código", tciTexto, 10, true, true, ValidarCodigo},
    {"ex", "Ex", tciTexto, 3, false, true, nullptr},
    {"tabela", "Tabela", tciInteger, 0, true, true, ValidarTabela},
    {"descricao", "Descrição", tciTexto, 0, true, false, nullptr},
    {"aliq_nac_fed", "Alíq. Nac. Fed.", tciFloat, 0, true, true, ValidadorAliquota("Alíq. Nac. Fed.", 5)},
    {"aliq_imp_fed", "Alíq. Imp. Fed.", tciFloat, 0, true, true, ValidadorAliquota("Alíq. Imp. Fed.", 6)},
    {"aliq_est", "Alíq. Est.", tciFloat, 0, true, true, ValidadorAliquota("Alíq. Est.", 7)},
    {"aliq_mun", "Alíq. Mun.", tciFloat, 0, true, true, ValidadorAliquota("Alíq. Mun.", 8)},
    {"vigencia_ini", "Vigência Inicial", tciTexto, 10, false, false, ValidadorData("Vigência Inicial", 9)},
    {"vigencia_fin", "Vigência Final", tciTexto, 10, false, false, ValidadorData("Vigência Final", 10)},
    {"chave", "Chave", tciTexto, 20, false, false, nullptr},
    {"versao", "Versão", tciTexto, 20, false, false, nullptr},
    {"fonte", "Fonte", tciTexto, 60, false, false, nullptr},
};

TImportableItemList& ItensDoImportador(IFileImporter& Importador) {
    auto* itens = dynamic_cast<IImportadorItens*>(&Importador);
    if (!itens) throw EArgumentoInvalido(QStringLiteral("The importer does not read the IBPT table"));
    return itens->GetItens();
}

QVariant TextoOuNulo(const QString& Texto) { return Texto.isEmpty() ? QVariant() : QVariant(Texto); }

QVariant DataOuNula(const QString& Texto) {
    const QDate data = LerData(Texto);
    return data.isValid() ? QVariant::fromValue(FromQDate(data)) : QVariant();
}

// How often the progress handler hears of the rows written.
constexpr int PassoProgresso = 500;

}  // namespace uImportadorIBPTax_impl

using namespace uImportadorIBPTax_impl;

const QString ImportacaoIBPT::MensagemTabelaExistente = QStringLiteral(
    "Atenção! A tabela que você está tentando importar já consta no banco de dados. Verifique nas configurações do "
    "sistema qual a tabela vigente");

// ---- TRegistroIBPT --------------------------------------------------------------------

TRegistroIBPT::TRegistroIBPT() : TDelimitedImportableItemNoRecName(u';') {
    SetNome(QStringLiteral("IBPT"));
    SetDescricao(QStringLiteral("Tabela IBPT"));
    GetPropriedades().SetValues(QStringLiteral("NomeTabela"), QStringLiteral("tabela_ibptax_items"));
    for (const TCampo& c : Campos) {
        const int tamanho = c.Tamanho ? c.Tamanho : TDataExchangeItemField::TamanhoPorTipo(c.Tipo);
        TDataExchangeItemField& campo = GetFields().Add(std::make_unique<TDataExchangeItemField>(
            QLatin1String(c.Nome), QString::fromUtf8(c.Descricao), c.Tipo, tamanho, c.Obrigatorio, c.Validador));
        if (!c.NaLinhaDoItem) campo.Config().SetBoolean(QStringLiteral("ignore_on_sql_gen"), true);
    }
}

QString TRegistroIBPT::Texto(const QString& Nome) const {
    return VarToStr(const_cast<TRegistroIBPT*>(this)->GetFields().FieldByName(Nome).Valor());
}

// ---- TImportadorIBPT ------------------------------------------------------------------

TImportadorIBPT::TImportadorIBPT(IImportStrategyPtr Estrategia) : TFileImporter(std::move(Estrategia)) {}

bool TImportadorIBPT::Execute(const QString& Arquivo, bool SomenteValidar) {
    FItens = {};
    FLinhasPorChave.clear();
    return _Execute(Arquivo, std::make_shared<TImportadorIBPTState0>(*this), SomenteValidar);
}

void TImportadorIBPT::CarregarLinha(const QString& Linha) {
    if (!TRegistroIBPT().Validar(Linha, *this)) return;
    auto registro = std::make_shared<TRegistroIBPT>();
    registro->Carregar(Linha);
    const QString inicio = registro->Texto(QStringLiteral("vigencia_ini"));
    const QString fim = registro->Texto(QStringLiteral("vigencia_fin"));
    if (!inicio.isEmpty() && !fim.isEmpty() && LerData(fim) < LerData(inicio)) {
        LogError(Format(QStringLiteral("O campo \"Vigência Final\" (posição 10) contém um valor inválido (%s). A "
                                       "vigência final é anterior à inicial (%s)"),
                        {fim, inicio}));
        return;
    }
    // One rate per code, exception and kind: a second line would make the
    // rate printed depend on which one the query meets first.
    const QString chave = registro->Texto(QStringLiteral("codigo")) + u'|' + registro->Texto(QStringLiteral("ex")) +
                          u'|' + registro->Texto(QStringLiteral("tabela"));
    const int linha = GetLineNumber() + 1;
    if (const auto anterior = FLinhasPorChave.constFind(chave); anterior != FLinhasPorChave.cend()) {
        LogError(Format(QStringLiteral("Registro duplicado: o código %s, ex \"%s\", tabela %s já consta na linha %d"),
                        {registro->Texto(QStringLiteral("codigo")), registro->Texto(QStringLiteral("ex")),
                         registro->Texto(QStringLiteral("tabela")), *anterior}));
        return;
    }
    FLinhasPorChave.insert(chave, linha);
    FItens.Add(std::move(registro));
}

IImportStatePtr TImportadorIBPTState0::ProcessarLinha(const QString&) {
    return std::make_shared<TImportacaoIBPTState1>(FImportador);
}

IImportStatePtr TImportacaoIBPTState1::ProcessarLinha(const QString& Linha) {
    FImportador.CarregarLinha(Linha);
    return shared_from_this();
}

// ---- TImportIBPTStrategy --------------------------------------------------------------

TImportIBPTStrategy::TImportIBPTStrategy(TDateTime Hoje) : FHoje(Hoje) {}

void TImportIBPTStrategy::Import(IFileImporter& Importador) {
    TImportableItemList& itens = ItensDoImportador(Importador);
    FTabelaId = 0;
    FItens = 0;
    FVigente = false;
    // A header line alone would store a table without a single rate.
    if (itens.Count() == 0)
        throw EAplicacaoLocalError(QStringLiteral("O arquivo não contém nenhuma linha da tabela IBPT"));
    const auto& primeiro = dynamic_cast<const TRegistroIBPT&>(*itens.First());
    const QDate hoje = FHoje.Value() == 0 ? ToQDate(Date()) : ToQDate(FHoje);
    const QDate inicio = LerData(primeiro.Texto(QStringLiteral("vigencia_ini")));
    const QDate fim = LerData(primeiro.Texto(QStringLiteral("vigencia_fin")));
    const bool vigente = inicio.isValid() && fim.isValid() && inicio <= hoje && hoje <= fim;

    IConnectionSessionPtr sessao = Connection->NovaSessao(QStringLiteral("read_committed\nrec_version\nnowait"));
    sessao->StartTransaction();
    try {
        TIBSQL q;
        q.SetDatabase(&sessao->GetDatabase());
        q.SetTransaction(&sessao->GetTransaction());
        q.SQL().SetText(
            QStringLiteral("insert into tabela_ibptax (versao, dt_vigencia_ini, dt_vigencia_fin, chave, "
                           "fonte) values (:versao, :dt_vigencia_ini, :dt_vigencia_fin, :chave, :fonte) "
                           "returning id"));
        for (const char* nome : {"versao", "chave", "fonte"})
            q.ParamByName(QLatin1String(nome)).SetValue(TextoOuNulo(primeiro.Texto(QLatin1String(nome))));
        q.ParamByName(QStringLiteral("dt_vigencia_ini"))
            .SetValue(DataOuNula(primeiro.Texto(QStringLiteral("vigencia_ini"))));
        q.ParamByName(QStringLiteral("dt_vigencia_fin"))
            .SetValue(DataOuNula(primeiro.Texto(QStringLiteral("vigencia_fin"))));
        q.ExecQuery();
        const int id = q.FieldByName(QStringLiteral("id")).AsInteger();
        q.Close();

        if (vigente) {
            // The company at work only: another company may be in another state.
            q.SQL().SetText(QStringLiteral(
                "update tabparam set tabela_ibpt_id = :tabela_ibpt_id where acodempresa = :acodempresa"));
            q.ParamByName(QStringLiteral("tabela_ibpt_id")).SetAsInteger(id);
            q.ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
            q.ExecQuery();
            q.Close();
        }

        // The item columns are the fields not left out of statements, plus
        // the header's id; prepared once for every line.
        TDataExchangeItemFields& campos = itens.First()->GetFields();
        QStringList colunas{CampoTabelaId};
        for (int i = 0; i < campos.Count(); ++i)
            if (!campos[i].Config().GetBooleanDef(QStringLiteral("ignore_on_sql_gen"), false))
                colunas << campos[i].Nome();
        q.SQL().SetText(QStringLiteral("insert into tabela_ibptax_items (") + colunas.join(QStringLiteral(", ")) +
                        QStringLiteral(") values (:") + colunas.join(QStringLiteral(", :")) + QStringLiteral(")"));
        q.ParamByName(CampoTabelaId).SetAsInteger(id);
        for (int i = 0; i < itens.Count(); ++i) {
            if (i % PassoProgresso == 0) Importador.DoProgress(i, itens.Count());
            TDataExchangeItemFields& linha = itens.GetItem(i)->GetFields();
            for (int c = 1; c < colunas.size(); ++c) {
                const TDataExchangeItemField& campo = linha.FieldByName(colunas[c]);
                TParam& p = q.ParamByName(colunas[c]);
                const QVariant valor = campo.Valor();
                if (campo.Tipo() == tciFloat)
                    p.SetAsFloat(VarToFloat(valor));
                else if (campo.Tipo() == tciInteger)
                    p.SetAsString(QString::number(VarToStr(valor).toInt()));  // "00" is table 0
                else
                    p.SetValue(TextoOuNulo(VarToStr(valor)));
            }
            q.ExecQuery();
        }
        Importador.DoProgress(itens.Count(), itens.Count());
        sessao->Commit();
        FTabelaId = id;
        FItens = itens.Count();
        FVigente = vigente;
    } catch (const Exception& e) {
        if (sessao->GetTransaction().InTransaction()) {
            try {
                sessao->Rollback();
            } catch (const Exception&) {
                // The import's own error is the one to report.
            }
        }
        GetLogger()->Error(e.Message());
        if (const auto* ib = dynamic_cast<const EIBError*>(&e); ib && ib->IsUniqueViolation())
            throw EAplicacaoLocalError(ImportacaoIBPT::MensagemTabelaExistente);
        throw;
    }
}
