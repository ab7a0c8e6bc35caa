#include "uDeclaracoesImportacao.h"

#include <IBSQL.h>
#include <SysUtils.h>
#include <uAppCoreValidadores.h>

#include <QRegularExpression>
#include <QVariant>

namespace uDeclaracoesImportacao_impl {

QString Texto(TDataSet& D, const char* Campo) { return D.FieldByName(QLatin1String(Campo)).AsString().trimmed(); }

bool Vazio(TDataSet& D, const char* Campo) {
    TField& f = D.FieldByName(QLatin1String(Campo));
    return f.IsNull() || f.AsString().trimmed().isEmpty();
}

bool ComEncomendante(TDataSet& DIs) {
    TField& f = DIs.FieldByName(QStringLiteral("FORMA_IMPORTACAO"));
    return !f.IsNull() && (f.AsInteger() == 2 || f.AsInteger() == 3);
}

bool NaFaixa(TDataSet& D, const char* Campo, int De, int Ate) {
    TField& f = D.FieldByName(QLatin1String(Campo));
    return !f.IsNull() && f.AsInteger() >= De && f.AsInteger() <= Ate;
}

QVariant TextoOuNulo(const QString& Valor) { return Valor.isEmpty() ? QVariant() : QVariant(Valor); }

QVariant Valor(TDataSet& D, const char* Campo) {
    TField& f = D.FieldByName(QLatin1String(Campo));
    return f.IsNull() ? QVariant() : f.Value();
}

void Preencher(TClientDataSet& Lista, std::initializer_list<const char*> Descricoes) {
    if (!Lista.Active()) {
        Lista.FieldDefs().Clear();
        Lista.FieldDefs().Add(QStringLiteral("Codigo"), ftInteger);
        Lista.FieldDefs().Add(QStringLiteral("Descricao"), ftString, 40);
        Lista.CreateDataSet();
    }
    Lista.EmptyDataSet();
    int codigo = 1;
    for (const char* d : Descricoes) {
        Lista.Append();
        Lista.FieldByName(QStringLiteral("Codigo")).SetAsInteger(codigo++);
        Lista.FieldByName(QStringLiteral("Descricao")).SetAsString(QString::fromUtf8(d));
        Lista.Post();
    }
    Lista.First();
}

}  // namespace uDeclaracoesImportacao_impl

namespace DeclaracoesImportacao {

using namespace uDeclaracoesImportacao_impl;

QString ProblemaDI(TDataSet& DIs, int ItemId) {
    const char* mensagem = nullptr;
    if (Vazio(DIs, "DOCUMENTO"))
        mensagem = "Item %d: Código da delaração de importação não informado. Verifique e tente novamente.";
    else if (Vazio(DIs, "DATA_REGISTRO"))
        mensagem = "Item %d: Data do registro não informada. Verifique e tente novamente.";
    else if (Vazio(DIs, "DATA_DESEMBARACO"))
        mensagem = "Item %d: Data do desembaraco não informada. Verifique e tente novamente.";
    else if (!TValidador::ValidarUF(Texto(DIs, "UF_DESEMBARACO")))
        mensagem = "Item %d: UF informada inválida. Verifique e tente novamente.";
    else if (!NaFaixa(DIs, "VIA_TRANSPORTE", 1, 10))
        mensagem = "Item %d: Informe um valor válido para o campo via de transporte e tente novamente.\r\n\r\n"
                   "Valores Válidos: \r\n  1=Maritima;\r\n  2=Fluvial;\r\n  3=Lacustre;\r\n  4=Aérea;\r\n"
                   "  5=Postal\r\n  6=Ferroviária;\r\n  7=Rodoviária;\r\n  8=Conduto / Rede Transmissão;\r\n"
                   "  9=Meios Próprios;\r\n  10=Entrada / Saída ficta.";
    else if (!NaFaixa(DIs, "FORMA_IMPORTACAO", 1, 3))
        mensagem = "Item %d: Informe um valor válido para o campo forma de importação e tente novamente.\r\n\r\n"
                   "Valores Válidos: \r\n  1=Importação por conta própria;\r\n"
                   "  2=Importação por conta e ordem;\r\n  3=Importação por encomenda.";
    else if (Vazio(DIs, "CODIGO_EXPORTADOR"))
        mensagem = "Item %d: Código do exportador não informado. Verifique e tente novamente.";
    else if (ComEncomendante(DIs) && Vazio(DIs, "CNPJ"))
        mensagem = "Item %d: O CNPJ do encomendante é obrigatório se o tipo de importação for por conta e ordem ou "
                   "por encomenda. Verifique e tente novamente.";
    else if (Texto(DIs, "UF_TERCEIRO") == QStringLiteral("EX"))
        mensagem = "Item %d: A UF do encomendante é inválida. Verifique e tente novamente.";
    else if (ComEncomendante(DIs) && Vazio(DIs, "UF_TERCEIRO"))
        mensagem = "Item %d: A UF do encomendante é obrigatória se o tipo de importação for por conta e ordem ou "
                   "por encomenda. Verifique e tente novamente.";
    return mensagem ? Format(QString::fromUtf8(mensagem), {ItemId}) : QString();
}

QString ProblemaAdicao(TDataSet& Adicoes, int ItemId) {
    const char* mensagem = nullptr;
    if (Vazio(Adicoes, "NUMERO"))
        mensagem = "Item %d: Código da adição não informado. Verifique e tente novamente.";
    else if (Vazio(Adicoes, "COD_FABR_ESTRANG"))
        mensagem = "Item %d: Código do fabricante estrangeiro não informado. Verifique e tente novamente.";
    return mensagem ? Format(QString::fromUtf8(mensagem), {ItemId}) : QString();
}

void PreencherViasTransporte(TClientDataSet& Lista) {
    Preencher(Lista, {"1 = Marítima", "2=Fluvial", "3=Lacustre", "4=Aérea", "5=Postal", "6=Ferroviária",
                      "7=Rodoviária", "8=Conduto / Rede Transmissão", "9=Meios Próprios",
                      "10=Entrada / Saída ficta."});
}

void PreencherFormasImportacao(TClientDataSet& Lista) {
    Preencher(Lista, {"1=Importação por conta própria", "2=Importação por conta e ordem",
                      "3=Importação por encomenda"});
}

void GravarDI(TIBDatabase& Banco, TIBTransaction& Transacao, TClientDataSet& DIs, int NotaId, int NotaItemId) {
    TIBSQL cmd;
    cmd.SetDatabase(&Banco);
    cmd.SetTransaction(&Transacao);
    cmd.SQL().SetText(QStringLiteral(
        "insert into notas_items_di (id, nota_id, nota_item_id, documento, data_registro, local_desembaraco, "
        "uf_desembaraco, data_desembaraco, codigo_exportador, via_transporte, vr_afrmm, forma_importacao, cnpj, "
        "uf_terceiro) values (gen_id(notas_items_di_idgen, 1), :nota_id, :nota_item_id, :documento, "
        ":data_registro, :local_desembaraco, :uf_desembaraco, :data_desembaraco, :codigo_exportador, "
        ":via_transporte, :vr_afrmm, :forma_importacao, :cnpj, :uf_terceiro) returning id"));
    for (DIs.First(); !DIs.Eof(); DIs.Next()) {
        auto p = [&](const char* Nome) -> TParam& { return cmd.ParamByName(QLatin1String(Nome)); };
        p("nota_id").SetAsInteger(NotaId);
        p("nota_item_id").SetAsInteger(NotaItemId);
        for (const char* c : {"documento", "local_desembaraco", "uf_desembaraco", "codigo_exportador", "uf_terceiro"})
            p(c).SetValue(TextoOuNulo(Texto(DIs, c)));
        // The column holds the 14 digits; the grid may show the number masked.
        QString cnpj = Texto(DIs, "cnpj");
        cnpj.remove(QRegularExpression(QStringLiteral("[^0-9]")));
        p("cnpj").SetValue(TextoOuNulo(cnpj));
        for (const char* c : {"data_registro", "data_desembaraco", "via_transporte", "vr_afrmm", "forma_importacao"})
            p(c).SetValue(Valor(DIs, c));
        cmd.ExecQuery();
        const int id = cmd.FieldByName(QStringLiteral("id")).AsInteger();
        cmd.Close();
        if (TField* adicoes = DIs.FindField(QStringLiteral("cdsAdicao")))
            GravarAdicoes(Banco, Transacao, DIs.NestedDataSet(adicoes->FieldName()), id);
    }
}

void GravarAdicoes(TIBDatabase& Banco, TIBTransaction& Transacao, TClientDataSet& Adicoes, int DiId) {
    TIBSQL cmd;
    cmd.SetDatabase(&Banco);
    cmd.SetTransaction(&Transacao);
    cmd.SQL().SetText(QStringLiteral(
        "insert into notas_items_di_adicoes (id, di_id, num_seq, numero, cod_fabr_estrang, vr_desconto, "
        "num_drawback) values (gen_id(notas_items_di_adicoes_idgen, 1), :di_id, :num_seq, :numero, "
        ":cod_fabr_estrang, :vr_desconto, :num_drawback) returning id"));
    int sequencia = 1;
    for (Adicoes.First(); !Adicoes.Eof(); Adicoes.Next()) {
        auto p = [&](const char* Nome) -> TParam& { return cmd.ParamByName(QLatin1String(Nome)); };
        p("di_id").SetAsInteger(DiId);
        p("num_seq").SetAsInteger(sequencia++);
        p("numero").SetValue(Valor(Adicoes, "numero"));
        p("cod_fabr_estrang").SetValue(TextoOuNulo(Texto(Adicoes, "cod_fabr_estrang")));
        p("vr_desconto").SetValue(Valor(Adicoes, "vr_desconto"));
        p("num_drawback").SetValue(TextoOuNulo(Texto(Adicoes, "num_drawback")));
        cmd.ExecQuery();
        cmd.Close();
    }
}

}  // namespace DeclaracoesImportacao
