#include <DB.h>
#include <QdTesting.h>

#include <DateUtils.h>

#include <QScopeGuard>

namespace tst_DB_impl {

struct TProduto {
    int Codigo;
    const char* Nome;
    const char* Preco;  // Brazilian text, as typed
};

// A descendant that loads the same rows on every Open, as a query does.
class TConsultaFixa : public TDataSet {
public:
    std::vector<QList<QVariant>> Linhas;

protected:
    void InternalOpen() override {
        BeginLoad(FieldDefs());
        for (QList<QVariant> l : Linhas) {
            l.resize(FieldDefs().Count());
            LoadRow(std::move(l));
        }
    }
};

// CODIGO integer (required), NOME string 40, PRECO BCD with 2 decimals, QTDE float.
std::unique_ptr<TDataSet> Produtos(std::initializer_list<TProduto> Rows = {}) {
    auto ds = std::make_unique<TConsultaFixa>();
    ds->FieldDefs().Add(QStringLiteral("CODIGO"), ftInteger, 0, true);
    ds->FieldDefs().Add(QStringLiteral("NOME"), ftString, 40);
    ds->FieldDefs().Add(QStringLiteral("PRECO"), ftBCD, 2);
    ds->FieldDefs().Add(QStringLiteral("QTDE"), ftFloat);
    for (const TProduto& p : Rows)
        ds->Linhas.push_back(
            {p.Codigo, QString::fromUtf8(p.Nome), QVariant::fromValue(StrToCurr(QString::fromUtf8(p.Preco)))});
    ds->Open();
    return ds;
}

std::unique_ptr<TDataSet> TresProdutos() {
    return Produtos({{15, "PARAFUSO", "12,50"}, {7, "ARRUELA", "0,35"}, {22, "PORCA", "1,10"}});
}

// The grid rows as "A|B;A|B", read without moving the cursor.
QString Linhas(TDataSet& Ds, const QString& Campos = QStringLiteral("CODIGO;NOME")) {
    QStringList rows;
    for (int r = 0; r < Ds.GridRowCount(); ++r) {
        QStringList cells;
        Ds.ReadGridRow(r, [&] {
            for (const QString& c : Campos.split(u';')) cells << Ds.FieldByName(c).AsString();
        });
        rows << cells.join(u'|');
    }
    return rows.join(u';');
}

QString Nome(TDataSet& Ds) { return Ds.FieldByName(QStringLiteral("NOME")).AsString(); }

// Records the Delphi events of a dataset as "BeforeX,AfterX".
class TGravador {
public:
    explicit TGravador(TDataSet& Ds) {
        const auto rec = [this](const char* Nome) {
            return [this, Nome](TDataSet&) { FEventos << QString::fromLatin1(Nome); };
        };
        Ds.BeforeOpen = rec("BeforeOpen");
        Ds.AfterOpen = rec("AfterOpen");
        Ds.BeforeClose = rec("BeforeClose");
        Ds.AfterClose = rec("AfterClose");
        Ds.BeforeInsert = rec("BeforeInsert");
        Ds.AfterInsert = rec("AfterInsert");
        Ds.OnNewRecord = rec("OnNewRecord");
        Ds.BeforeEdit = rec("BeforeEdit");
        Ds.AfterEdit = rec("AfterEdit");
        Ds.BeforePost = rec("BeforePost");
        Ds.AfterPost = rec("AfterPost");
        Ds.BeforeCancel = rec("BeforeCancel");
        Ds.AfterCancel = rec("AfterCancel");
        Ds.BeforeDelete = rec("BeforeDelete");
        Ds.AfterDelete = rec("AfterDelete");
        Ds.BeforeScroll = rec("BeforeScroll");
        Ds.AfterScroll = rec("AfterScroll");
        Ds.BeforeRefresh = rec("BeforeRefresh");
        Ds.AfterRefresh = rec("AfterRefresh");
    }
    QString Texto() { return std::exchange(FEventos, {}).join(u','); }

private:
    QStringList FEventos;
};

template <class E, class Fn>
QString MensagemDe(Fn&& F) {
    try {
        F();
    } catch (const E& e) {
        return e.Message();
    }
    return QStringLiteral("<no exception>");
}

// ---------------------------------------------------------------------------------------------------------------
// The order translated handlers rely on, one string per operation.
TEST(TDataSet, EventsFireInVclOrder) {
    struct Caso {
        const char* Nome;
        std::function<void(TDataSet&)> Preparar;
        std::function<void(TDataSet&)> Acao;
        const char* Esperado;
    };
    const auto editar = [](TDataSet& d) {
        d.Edit();
        d.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("X"));
    };
    const Caso casos[] = {
        {"Open", [](TDataSet& d) { d.Close(); }, [](TDataSet& d) { d.Open(); }, "BeforeOpen,AfterOpen,AfterScroll"},
        {"Close", nullptr, [](TDataSet& d) { d.Close(); }, "BeforeClose,AfterClose"},
        {"Insert", nullptr, [](TDataSet& d) { d.Insert(); },
         "BeforeInsert,BeforeScroll,OnNewRecord,AfterInsert,AfterScroll"},
        {"Append", nullptr, [](TDataSet& d) { d.Append(); },
         "BeforeInsert,BeforeScroll,OnNewRecord,AfterInsert,AfterScroll"},
        {"InsertPostsPendingEdit", editar, [](TDataSet& d) { d.Insert(); },
         "BeforePost,AfterPost,BeforeInsert,BeforeScroll,OnNewRecord,AfterInsert,AfterScroll"},
        {"Edit", nullptr, [](TDataSet& d) { d.Edit(); }, "BeforeEdit,AfterEdit"},
        {"EditWhileEditing", [](TDataSet& d) { d.Edit(); }, [](TDataSet& d) { d.Edit(); }, ""},
        {"Post", editar, [](TDataSet& d) { d.Post(); }, "BeforePost,AfterPost"},
        {"Cancel", editar, [](TDataSet& d) { d.Cancel(); }, "BeforeCancel,AfterCancel"},
        {"CancelWhileBrowsing", nullptr, [](TDataSet& d) { d.Cancel(); }, ""},
        {"Delete", nullptr, [](TDataSet& d) { d.Delete(); }, "BeforeDelete,BeforeScroll,AfterDelete,AfterScroll"},
        {"DeleteOfUnpostedRowCancels", [](TDataSet& d) { d.Insert(); }, [](TDataSet& d) { d.Delete(); },
         "BeforeCancel,AfterCancel"},
        {"Next", nullptr, [](TDataSet& d) { d.Next(); }, "BeforeScroll,AfterScroll"},
        {"NextAtEofStillScrolls", [](TDataSet& d) { d.Last(); }, [](TDataSet& d) { d.Next(); },
         "BeforeScroll,AfterScroll"},
        {"NextPostsModifiedEdit", editar, [](TDataSet& d) { d.Next(); },
         "BeforePost,AfterPost,BeforeScroll,AfterScroll"},
        {"NextCancelsUntouchedInsert", [](TDataSet& d) { d.Insert(); }, [](TDataSet& d) { d.Next(); },
         "BeforeCancel,AfterCancel,BeforeScroll,AfterScroll"},
        {"Refresh", nullptr, [](TDataSet& d) { d.Refresh(); }, "BeforeRefresh,AfterRefresh"},
        {"LocateFound", nullptr, [](TDataSet& d) { d.Locate(QStringLiteral("CODIGO"), 22); },
         "BeforeScroll,AfterScroll"},
        {"LocateMissing", nullptr, [](TDataSet& d) { d.Locate(QStringLiteral("CODIGO"), 99); }, "BeforeScroll"},
        {"SetRecNoToSameRow", nullptr, [](TDataSet& d) { d.SetRecNo(1); }, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        auto ds = TresProdutos();
        ds->FieldByName(QStringLiteral("CODIGO")).SetRequired(false);
        if (c.Preparar) c.Preparar(*ds);
        TGravador gravador(*ds);
        c.Acao(*ds);
        EXPECT_EQ(gravador.Texto(), QString::fromLatin1(c.Esperado));
    }
}

TEST(TDataSet, OpenOfEmptyDataSetSkipsAfterScroll) {
    auto ds = Produtos();
    ds->Close();
    TGravador gravador(*ds);
    ds->Open();
    EXPECT_EQ(gravador.Texto(), QStringLiteral("BeforeOpen,AfterOpen"));
}

TEST(TDataSet, EditOfEmptyDataSetAppends) {
    auto ds = Produtos();
    TGravador gravador(*ds);
    ds->Edit();
    EXPECT_EQ(ds->State(), dsInsert);
    EXPECT_EQ(gravador.Texto(), QStringLiteral("BeforeInsert,BeforeScroll,OnNewRecord,AfterInsert,AfterScroll"));
}

TEST(TDataSet, ExceptionInBeforeEventLeavesStateUnchanged) {
    struct Caso {
        const char* Nome;
        TDataSetNotifyEvent TDataSet::*Evento;
        std::function<void(TDataSet&)> Preparar;
        std::function<void(TDataSet&)> Acao;
        TDataSetState Estado;
    };
    const auto editar = [](TDataSet& d) {
        d.Edit();
        d.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("EDITADO"));
    };
    const Caso casos[] = {
        {"BeforeInsert", &TDataSet::BeforeInsert, nullptr, [](TDataSet& d) { d.Insert(); }, dsBrowse},
        {"BeforeScrollOfAppend", &TDataSet::BeforeScroll, nullptr, [](TDataSet& d) { d.Append(); }, dsBrowse},
        {"BeforeEdit", &TDataSet::BeforeEdit, nullptr, [](TDataSet& d) { d.Edit(); }, dsBrowse},
        {"BeforePost", &TDataSet::BeforePost, editar, [](TDataSet& d) { d.Post(); }, dsEdit},
        {"BeforeCancel", &TDataSet::BeforeCancel, editar, [](TDataSet& d) { d.Cancel(); }, dsEdit},
        {"BeforeDelete", &TDataSet::BeforeDelete, nullptr, [](TDataSet& d) { d.Delete(); }, dsBrowse},
        {"BeforeScroll", &TDataSet::BeforeScroll, nullptr, [](TDataSet& d) { d.Next(); }, dsBrowse},
        {"BeforeClose", &TDataSet::BeforeClose, nullptr, [](TDataSet& d) { d.Close(); }, dsBrowse},
    };
    for (const bool silencioso : {false, true}) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(c.Nome) + (silencioso ? " Abort" : " EDatabaseError"));
            auto ds = TresProdutos();
            if (c.Preparar) c.Preparar(*ds);
            const QString nome = Nome(*ds);
            (*ds).*c.Evento = [silencioso](TDataSet&) {
                if (silencioso) Abort();
                throw EDatabaseError(QStringLiteral("recusado"));
            };
            if (silencioso) {
                EXPECT_THROW(c.Acao(*ds), EAbort);
            }
            else
                EXPECT_EQ(MensagemDe<EDatabaseError>([&] { c.Acao(*ds); }), QStringLiteral("recusado"));
            EXPECT_EQ(ds->State(), c.Estado);
            EXPECT_EQ(ds->RecNo(), 1);
            EXPECT_EQ(ds->GridRowCount(), 3);
            EXPECT_EQ(Nome(*ds), nome);
        }
    }
}

TEST(TDataSet, BeforeOpenFailureKeepsDataSetClosed) {
    auto ds = Produtos();
    ds->Close();
    ds->BeforeOpen = [](TDataSet&) { Abort(); };
    EXPECT_THROW(ds->Open(), EAbort);
    EXPECT_FALSE(ds->Active());
}

TEST(TDataSet, PostWithoutEditRaisesNotEditing) {
    auto ds = TresProdutos();
    EXPECT_EQ(MensagemDe<EDatabaseError>([&] { ds->Post(); }), QStringLiteral("Dataset not in edit or insert mode"));
}

TEST(TDataSet, ErrorsOfNamedDataSetCarryItsName) {
    auto ds = TresProdutos();
    ds->setObjectName(QStringLiteral("qryProdutos"));
    EXPECT_EQ(MensagemDe<EDatabaseError>([&] { ds->FieldByName(QStringLiteral("PESO")); }),
              QStringLiteral("qryProdutos: Field 'PESO' not found"));
}

// ---------------------------------------------------------------------------------------------------------------
TEST(TDataSet, PostRefusesMissingRequiredValueAndStaysInserting) {
    auto ds = TresProdutos();
    ds->Append();
    ds->FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("BUCHA"));
    EXPECT_EQ(MensagemDe<EDatabaseError>([&] { ds->Post(); }), QStringLiteral("Field 'CODIGO' must have a value"));
    EXPECT_EQ(ds->State(), dsInsert);
    EXPECT_EQ(ds->RecordCount(), 3);

    ds->FieldByName(QStringLiteral("CODIGO")).SetDisplayLabel(QStringLiteral("Código"));
    EXPECT_EQ(MensagemDe<EDatabaseError>([&] { ds->Post(); }), QStringLiteral("Field 'Código' must have a value"));
    ds->FieldByName(QStringLiteral("CODIGO")).SetAsInteger(30);
    ds->Post();
    EXPECT_EQ(ds->RecordCount(), 4);
}

TEST(TDataSet, OnPostErrorRetryPostsAfterTheHandlerFixesTheRow) {
    auto ds = TresProdutos();
    int chamadas = 0;
    ds->OnPostError = [&](TDataSet& d, EDatabaseError&, TDataAction& Action) {
        ++chamadas;
        d.FieldByName(QStringLiteral("CODIGO")).SetAsInteger(40);
        Action = daRetry;
    };
    ds->Append();
    ds->Post();
    EXPECT_EQ(chamadas, 1);
    EXPECT_EQ(ds->FieldByName(QStringLiteral("CODIGO")).AsInteger(), 40);
    EXPECT_EQ(ds->State(), dsBrowse);
}

TEST(TField, OnValidateExceptionRestoresOldValue) {
    auto ds = TresProdutos();
    TField& nome = ds->FieldByName(QStringLiteral("NOME"));
    QString visto;
    int mudancas = 0;
    nome.OnValidate = [&](TField& f) {
        visto = f.AsString();  // the tentative value
        if (f.AsString().startsWith(u'X')) throw EDatabaseError(QStringLiteral("nome inválido"));
    };
    nome.OnChange = [&](TField&) { ++mudancas; };
    ds->Edit();
    EXPECT_THROW(nome.SetAsString(QStringLiteral("XIS")), EDatabaseError);
    EXPECT_EQ(visto, QStringLiteral("XIS"));
    EXPECT_EQ(nome.AsString(), QStringLiteral("PARAFUSO"));
    EXPECT_EQ(mudancas, 0);
    EXPECT_FALSE(ds->Modified());
    nome.SetAsString(QStringLiteral("PREGO"));
    EXPECT_EQ(mudancas, 1);
    EXPECT_TRUE(ds->Modified());
}

TEST(TField, WritesOutsideEditAndToReadOnlyFieldsAreRefused) {
    auto ds = TresProdutos();
    TField& nome = ds->FieldByName(QStringLiteral("NOME"));
    EXPECT_EQ(MensagemDe<EDatabaseError>([&] { nome.SetAsString(QStringLiteral("Y")); }),
              QStringLiteral("Dataset not in edit or insert mode"));
    nome.SetReadOnly(true);
    ds->Edit();
    EXPECT_EQ(MensagemDe<EDatabaseError>([&] { nome.SetAsString(QStringLiteral("Y")); }),
              QStringLiteral("Field 'NOME' cannot be modified"));
}

TEST(TField, TextInputFollowsBrazilianRules) {
    struct Caso {
        TFieldType Tipo;
        int Tamanho;
        const char* Texto;
        QVariant Esperado;  // invalid: Null
    };
    const Caso casos[] = {
        {ftInteger, 0, "1.234", 1234},
        {ftInteger, 0, " 42 ", 42},
        {ftInteger, 0, "", QVariant()},
        {ftFloat, 0, "1.234,5", 1234.5},
        {ftFloat, 0, "-0,25", -0.25},
        {ftBCD, 2, "R$ 12,50", QVariant::fromValue(Currency::FromUnits(125000))},
        {ftBCD, 2, "1.000.000,01", QVariant::fromValue(Currency::FromUnits(10000000100))},
        {ftDate, 0, "13/12/2026", QVariant::fromValue(EncodeDate(2026, 12, 13))},
        {ftString, 5, "PARAFUSO", QStringLiteral("PARAF")},  // cut to Size, as TStringField did
        {ftString, 5, "", QVariant()},                       // EmptyAsNull
        {ftMemo, 0, "", QString()},
        {ftBoolean, 0, "f", false},
        {ftBoolean, 0, "Tr", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(qPrintable(FieldTypeName(c.Tipo))) + " '" + c.Texto + "'");
        TDataSet ds;
        ds.FieldDefs().Add(QStringLiteral("F"), c.Tipo, c.Tamanho);
        ds.Open();
        ds.Append();
        ds.FieldByName(QStringLiteral("F")).SetText(QString::fromUtf8(c.Texto));
        EXPECT_EQ(ds.FieldByName(QStringLiteral("F")).Value(), c.Esperado);
    }
}
// In Portuguese, with what was typed and the field as the screen labels it:
// a date typed into one that was there must not come back in English.

TEST(TField, InvalidTextNamesTheValueAndTheField) {
    struct Caso {
        TFieldType Tipo;
        const char* Texto;
        const char* Mensagem;
    };
    const Caso casos[] = {
        {ftInteger, "12a", "\"12a\" não é um número inteiro válido para o campo \"Vencimento\""},
        {ftInteger, "1.5", "\"1.5\" não é um número inteiro válido para o campo \"Vencimento\""},
        {ftFloat, "1.5", "\"1.5\" não é um número válido para o campo \"Vencimento\""},
        {ftBCD, "12,3,4", "\"12,3,4\" não é um número válido para o campo \"Vencimento\""},
        {ftBoolean, "talvez", "\"talvez\" não é um valor válido para o campo \"Vencimento\""},
        {ftSmallint, "40000",
         "40000 não é um valor válido para o campo \"Vencimento\": o permitido vai de -32768 a 32767"},
        {ftDate, "0111202618/12/2026", "\"0111202618/12/2026\" não é uma data válida para o campo \"Vencimento\""},
        {ftDate, "32/01/2026", "\"32/01/2026\" não é uma data válida para o campo \"Vencimento\""},
        {ftTime, "25:61", "\"25:61\" não é uma hora válida para o campo \"Vencimento\""},
        {ftDateTime, "01112026/12", "\"01112026/12\" não é uma data e hora válida para o campo \"Vencimento\""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Texto);
        TDataSet ds;
        ds.FieldDefs().Add(QStringLiteral("DATA_VENCTO"), c.Tipo);
        ds.Open();
        ds.Append();
        TField& f = ds.FieldByName(QStringLiteral("DATA_VENCTO"));
        f.SetDisplayLabel(QStringLiteral("Vencimento"));
        EXPECT_EQ(MensagemDe<EDatabaseError>([&] { f.SetText(QString::fromUtf8(c.Texto)); }),
                  QString::fromUtf8(c.Mensagem));
        EXPECT_TRUE(f.IsNull());
    }
}

TEST(TField, AsBooleanOfTextIsTrueForTAndY) {
    struct Caso {
        const char* Texto;
        bool Esperado;
    };
    const Caso casos[] = {{"T", true},  {"t", true},  {"Y", true}, {"yes", true}, {"F", false},
                          {"S", false}, {"N", false}, {"", false}, {"1", false}};
    TDataSet ds;
    ds.FieldDefs().Add(QStringLiteral("ATIVO"), ftString, 5);
    ds.Open();
    ds.Append();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Texto);
        ds.FieldByName(QStringLiteral("ATIVO")).SetAsString(QString::fromLatin1(c.Texto));
        EXPECT_EQ(ds.FieldByName(QStringLiteral("ATIVO")).AsBoolean(), c.Esperado);
    }
    ds.FieldByName(QStringLiteral("ATIVO")).SetAsBoolean(true);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("ATIVO")).AsString(), QStringLiteral("T"));
}

TEST(TField, DisplayAndEditTextsFollowFormats) {
    struct Caso {
        const char* Nome;
        TFieldType Tipo;
        QVariant Valor;
        const char* DisplayFormat;
        const char* EditFormat;
        const char* Display;
        const char* Edicao;
    };
    const Caso casos[] = {
        {"CodigoComZeros", ftInteger, 15, "000000", "", "000015", "000015"},
        {"DinheiroAntigo", ftFloat, 1234.5, "###,###,##0.00", "", "1.234,50", "1.234,50"},
        {"DinheiroEdicao", ftFloat, 1234.5, ",0.00", "0.00", "1.234,50", "1234,50"},
        {"BcdSemFormato", ftBCD, QVariant::fromValue(Currency::FromUnits(125000)), "", "", "12,5", "12,5"},
        {"FloatSemFormato", ftFloat, 0.1, "", "", "0,1", "0,1"},
        {"Data", ftDate, QVariant::fromValue(EncodeDate(2026, 12, 13)), "", "", "13/12/2026", "13/12/2026"},
        {"DataHoraFormatada", ftDateTime, QVariant::fromValue(EncodeDateTime(2026, 12, 13, 10, 30, 5, 0)),
         "dd/mm/yyyy hh:nn", "", "13/12/2026 10:30", "13/12/2026 10:30:05"},
        {"Booleano", ftBoolean, true, "", "", "True", "True"},
        {"MemoNoGrid", ftMemo, QStringLiteral("linha 1"), "", "", "(MEMO)", "linha 1"},
        {"MemoNulo", ftMemo, QVariant(), "", "", "(memo)", ""},
        {"Nulo", ftInteger, QVariant(), "000000", "", "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        TDataSet ds;
        ds.FieldDefs().Add(QStringLiteral("F"), c.Tipo);
        ds.Open();
        ds.Append();
        TField& f = ds.FieldByName(QStringLiteral("F"));
        f.SetDisplayFormat(QString::fromUtf8(c.DisplayFormat));
        f.SetEditFormat(QString::fromUtf8(c.EditFormat));
        f.SetValue(c.Valor);
        EXPECT_EQ(f.DisplayText(), QString::fromUtf8(c.Display));
        EXPECT_EQ(f.Text(), QString::fromUtf8(c.Edicao));
    }
}

TEST(TField, OnGetTextAndOnSetTextReplaceTheConversions) {
    auto ds = TresProdutos();
    TField& nome = ds->FieldByName(QStringLiteral("NOME"));
    nome.OnGetText = [](TField& f, QString& Text, bool DisplayText) {
        Text = DisplayText ? f.AsString().toLower() : f.AsString();
    };
    nome.OnSetText = [](TField& f, const QString& Text) { f.SetAsString(Text.toUpper()); };
    EXPECT_EQ(nome.DisplayText(), QStringLiteral("parafuso"));
    EXPECT_EQ(nome.Text(), QStringLiteral("PARAFUSO"));
    ds->Edit();
    nome.SetText(QStringLiteral("prego"));
    EXPECT_EQ(nome.AsString(), QStringLiteral("PREGO"));
}

TEST(TField, AccessAsAnUnrelatedTypeIsRefused) {
    TDataSet ds;
    ds.FieldDefs().Add(QStringLiteral("DATA"), ftDate);
    ds.Open();
    ds.Append();
    EXPECT_EQ(MensagemDe<EDatabaseError>([&] { ds.FieldByName(QStringLiteral("DATA")).AsBoolean(); }),
              QStringLiteral("Cannot access field 'DATA' as type Boolean"));
}

TEST(TField, OldValueKeepsTheValueBeforeTheEdit) {
    auto ds = TresProdutos();
    TField& nome = ds->FieldByName(QStringLiteral("NOME"));
    ds->Edit();
    nome.SetAsString(QStringLiteral("PREGO"));
    EXPECT_EQ(nome.OldValue(), QVariant(QStringLiteral("PARAFUSO")));
    EXPECT_EQ(nome.NewValue(), QVariant(QStringLiteral("PREGO")));
    ds->Post();
    EXPECT_EQ(nome.OldValue(), QVariant(QStringLiteral("PARAFUSO")));
    ds->Append();
    EXPECT_FALSE(nome.OldValue().isValid());
}

// ---------------------------------------------------------------------------------------------------------------
TEST(TDataSet, PersistentFieldsKeepTheirPropertiesAndMissingOnesFailOpen) {
    TDataSet ds;
    ds.FieldDefs().Add(QStringLiteral("CODIGO"), ftInteger);
    ds.FieldDefs().Add(QStringLiteral("PRECO"), ftBCD, 2);
    TField& preco = ds.AddField(QStringLiteral("PRECO"), ftFloat);  // same family: the column's type wins
    preco.SetDisplayFormat(QStringLiteral(",0.00"));
    ds.Open();
    EXPECT_EQ(&ds.FieldByName(QStringLiteral("preco")), &preco);
    EXPECT_EQ(preco.DataType(), ftBCD);
    EXPECT_EQ(ds.FieldCount(), 2);
    ds.Close();

    ds.AddField(QStringLiteral("PESO"), ftFloat);
    EXPECT_EQ(MensagemDe<EDatabaseError>([&] { ds.Open(); }), QStringLiteral("Field 'PESO' not found"));
    EXPECT_FALSE(ds.Active());
}

TEST(TDataSet, PersistentFieldOfAnotherTypeFamilyFailsOpen) {
    TDataSet ds;
    ds.FieldDefs().Add(QStringLiteral("NOME"), ftString, 10);
    ds.AddField(QStringLiteral("NOME"), ftInteger);
    EXPECT_EQ(MensagemDe<EDatabaseError>([&] { ds.Open(); }),
              QStringLiteral("Type mismatch for field 'NOME', expecting: Integer actual: String"));
}

TEST(TDataSet, CalculatedFieldsFollowTheRowAndEdits) {
    TDataSet ds;
    ds.FieldDefs().Add(QStringLiteral("QTDE"), ftInteger);
    ds.FieldDefs().Add(QStringLiteral("PRECO"), ftBCD, 2);
    ds.AddField(QStringLiteral("TOTAL"), ftBCD, 2, fkCalculated);
    int calculos = 0;
    ds.OnCalcFields = [&](TDataSet& d) {
        ++calculos;
        d.FieldByName(QStringLiteral("TOTAL"))
            .SetAsCurrency(d.FieldByName(QStringLiteral("PRECO")).AsCurrency() *
                           qint64(d.FieldByName(QStringLiteral("QTDE")).AsInteger()));
    };
    ds.Open();
    for (const auto& [qtde, preco] : {std::pair{3, "2,50"}, std::pair{2, "10,00"}}) {
        ds.Append();
        ds.FieldByName(QStringLiteral("QTDE")).SetAsInteger(qtde);
        ds.FieldByName(QStringLiteral("PRECO")).SetAsString(QString::fromLatin1(preco));
        ds.Post();
    }
    ds.First();
    TField& total = ds.FieldByName(QStringLiteral("TOTAL"));
    EXPECT_EQ(total.AsCurrency(), Currency(7.5));
    ds.Next();
    EXPECT_EQ(total.AsCurrency(), Currency(20));
    ds.Edit();
    ds.FieldByName(QStringLiteral("QTDE")).SetAsInteger(5);
    EXPECT_EQ(total.AsCurrency(), Currency(50));  // recomputed on every change while editing
    EXPECT_EQ(Linhas(ds, QStringLiteral("QTDE;TOTAL")), QStringLiteral("3|7,5;5|50"));
    EXPECT_GT(calculos, 0);
}

// A control shows a calculated field: a change that moves its value tells
// the data source about it as well, one that leaves it as it was does not.
TEST(TDataSet, AChangeThatMovesACalculatedValueNotifiesItsControls) {
    TDataSet ds;
    ds.FieldDefs().Add(QStringLiteral("QTDE"), ftInteger);
    ds.FieldDefs().Add(QStringLiteral("OBS"), ftString, 20);
    ds.AddField(QStringLiteral("DOBRO"), ftInteger, 0, fkCalculated);
    ds.OnCalcFields = [](TDataSet& d) {
        d.FieldByName(QStringLiteral("DOBRO")).SetAsInteger(2 * d.FieldByName(QStringLiteral("QTDE")).AsInteger());
    };
    ds.Open();
    ds.Append();
    ds.FieldByName(QStringLiteral("QTDE")).SetAsInteger(1);
    TDataSource fonte;
    fonte.SetDataSet(&ds);
    QStringList avisados;
    fonte.OnDataChange = [&](QObject*, TField* Campo) {
        if (Campo) avisados << Campo->FieldName();
    };
    ds.FieldByName(QStringLiteral("QTDE")).SetAsInteger(4);
    ds.FieldByName(QStringLiteral("OBS")).SetAsString(QStringLiteral("X"));
    EXPECT_EQ(avisados, (QStringList{QStringLiteral("QTDE"), QStringLiteral("DOBRO"), QStringLiteral("OBS")}));
}

TEST(TDataSet, OnCalcFieldsCannotWriteDataFields) {
    auto ds = Produtos();
    ds->Close();
    ds->AddField(QStringLiteral("ROTULO"), ftString, 50, fkCalculated);
    ds->OnCalcFields = [](TDataSet& d) { d.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("X")); };
    ds->Open();
    EXPECT_EQ(MensagemDe<EDatabaseError>([&] { ds->Append(); }), QStringLiteral("Dataset not in edit or insert mode"));
    EXPECT_EQ(ds->State(), dsBrowse);
    EXPECT_EQ(ds->GridRowCount(), 0);
}

TEST(TDataSet, LookupFieldShowsTheValueOfTheMatchingRow) {
    TDataSet marcas;
    marcas.FieldDefs().Add(QStringLiteral("ID"), ftInteger);
    marcas.FieldDefs().Add(QStringLiteral("DESCRICAO"), ftString, 30);
    marcas.Open();
    for (const auto& [id, nome] : {std::pair{1, "TRAMONTINA"}, std::pair{2, "GERDAU"}}) {
        marcas.Append();
        marcas.FieldByName(QStringLiteral("ID")).SetAsInteger(id);
        marcas.FieldByName(QStringLiteral("DESCRICAO")).SetAsString(QString::fromLatin1(nome));
        marcas.Post();
    }
    auto ds = Produtos();
    ds->Close();
    ds->FieldDefs().Add(QStringLiteral("MARCA_ID"), ftInteger);
    TField& marca = ds->AddField(QStringLiteral("MARCA"), ftString, 30, fkLookup);
    marca.SetLookupDataSet(&marcas);
    marca.SetKeyFields(QStringLiteral("MARCA_ID"));
    marca.SetLookupKeyFields(QStringLiteral("ID"));
    marca.SetLookupResultField(QStringLiteral("DESCRICAO"));
    ds->Open();
    ds->Append();
    ds->FieldByName(QStringLiteral("CODIGO")).SetAsInteger(1);
    EXPECT_TRUE(marca.IsNull());
    ds->FieldByName(QStringLiteral("MARCA_ID")).SetAsInteger(2);
    EXPECT_EQ(marca.AsString(), QStringLiteral("GERDAU"));
    ds->FieldByName(QStringLiteral("MARCA_ID")).SetAsInteger(3);
    EXPECT_TRUE(marca.IsNull());
}

// ---------------------------------------------------------------------------------------------------------------
TEST(TDataSet, FilterShowsAcceptedRowsAndDropsRowsPostedOutsideIt) {
    auto ds = TresProdutos();
    ds->OnFilterRecord = [](TDataSet& d, bool& Accept) {
        Accept = Like(d.FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("p%"), true);
    };
    ds->SetFiltered(true);
    EXPECT_EQ(Linhas(*ds), QStringLiteral("15|PARAFUSO;22|PORCA"));
    EXPECT_EQ(ds->RecNo(), 1);
    ds->Edit();
    ds->FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("TRAVA"));
    ds->Post();
    EXPECT_EQ(Linhas(*ds), QStringLiteral("22|PORCA"));
    EXPECT_EQ(Nome(*ds), QStringLiteral("PORCA"));
    ds->SetFiltered(false);
    EXPECT_EQ(Linhas(*ds), QStringLiteral("15|TRAVA;7|ARRUELA;22|PORCA"));
}

TEST(Like, MatchesSqlWildcards) {
    struct Caso {
        const char* Texto;
        const char* Padrao;
        bool Insensivel;
        bool Esperado;
    };
    const Caso casos[] = {
        {"PARAFUSO", "PAR%", false, true},
        {"PARAFUSO", "%FUS%", false, true},
        {"PARAFUSO", "%fus%", false, false},
        {"PARAFUSO", "%fus%", true, true},
        {"NFE", "NF_", false, true},
        {"NF", "NF_", false, false},
        {"", "%", false, true},
        {"AB", "A%B%", false, true},
        {"ação", "AÇÃO", true, true},
        {"AXBXC", "A%C", false, true},
        {"ABC", "A%D", false, false},
        {"50%", "50%", false, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.Texto) + " LIKE " + c.Padrao);
        EXPECT_EQ(Like(QString::fromUtf8(c.Texto), QString::fromUtf8(c.Padrao), c.Insensivel), c.Esperado);
    }
}

// ---------------------------------------------------------------------------------------------------------------
class TDataSetIndiceTest : public ::testing::Test {
protected:
    std::unique_ptr<TDataSet> Ds = Produtos({{1, "Zeca", "1"},
                                             {2, "avila", "2"},
                                             {3, "Ávila", "3"},
                                             {4, "Avila", "4"},
                                             {5, "Bruno", "5"},
                                             {6, "Avila", "6"}});
};

// pt_BR collation: accents and case only break ties, so Ávila stays among
// the Avilas instead of going after Zeca (where a code-point sort puts it).
TEST_F(TDataSetIndiceTest, IndexFieldNamesSortsWithBrazilianCollation) {
    Ds->SetIndexFieldNames(QStringLiteral("NOME"));
    EXPECT_EQ(Linhas(*Ds), QStringLiteral("2|avila;4|Avila;6|Avila;3|Ávila;5|Bruno;1|Zeca"));
}

TEST_F(TDataSetIndiceTest, CaseInsensitiveIndexKeepsLoadOrderForTies) {
    Ds->IndexDefs().Add(QStringLiteral("IX"), QStringLiteral("NOME"), ixCaseInsensitive);
    Ds->SetIndexName(QStringLiteral("IX"));
    EXPECT_EQ(Linhas(*Ds), QStringLiteral("2|avila;4|Avila;6|Avila;3|Ávila;5|Bruno;1|Zeca"));
    Ds->IndexDefs()
        .Add(QStringLiteral("IXD"), QStringLiteral("NOME;CODIGO"), ixCaseInsensitive)
        .SetDescFields(QStringLiteral("CODIGO"));
    Ds->SetIndexName(QStringLiteral("IXD"));
    EXPECT_EQ(Linhas(*Ds), QStringLiteral("6|Avila;4|Avila;2|avila;3|Ávila;5|Bruno;1|Zeca"));
}

TEST_F(TDataSetIndiceTest, DescendingIndexReversesTheOrder) {
    Ds->IndexDefs().Add(QStringLiteral("DESC"), QStringLiteral("NOME"), ixDescending);
    Ds->SetIndexName(QStringLiteral("DESC"));
    EXPECT_EQ(Linhas(*Ds), QStringLiteral("1|Zeca;5|Bruno;3|Ávila;4|Avila;6|Avila;2|avila"));
}

TEST_F(TDataSetIndiceTest, ChangingTheIndexKeepsTheCurrentRow) {
    ASSERT_TRUE(Ds->Locate(QStringLiteral("CODIGO"), 5));
    Ds->SetIndexFieldNames(QStringLiteral("NOME"));
    EXPECT_EQ(Ds->FieldByName(QStringLiteral("CODIGO")).AsInteger(), 5);
    EXPECT_EQ(Ds->RecNo(), 5);
}

TEST_F(TDataSetIndiceTest, PostedRowMovesToItsSortedPlace) {
    Ds->SetIndexFieldNames(QStringLiteral("NOME"));
    Ds->First();  // avila
    Ds->Edit();
    Ds->FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("Carlos"));
    Ds->Post();
    EXPECT_EQ(Linhas(*Ds), QStringLiteral("4|Avila;6|Avila;3|Ávila;5|Bruno;2|Carlos;1|Zeca"));
    EXPECT_EQ(Ds->RecNo(), 5);  // the cursor follows the row
    Ds->Append();
    Ds->FieldByName(QStringLiteral("CODIGO")).SetAsInteger(7);
    Ds->FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("Alice"));
    Ds->Post();
    EXPECT_EQ(Ds->RecNo(), 1);
    EXPECT_EQ(Linhas(*Ds), QStringLiteral("7|Alice;4|Avila;6|Avila;3|Ávila;5|Bruno;2|Carlos;1|Zeca"));
}

TEST_F(TDataSetIndiceTest, UnknownIndexNameIsReported) {
    EXPECT_EQ(MensagemDe<EDatabaseError>([&] { Ds->SetIndexName(QStringLiteral("NAOHA")); }),
              QStringLiteral("Index 'NAOHA' not found"));
}

// ---------------------------------------------------------------------------------------------------------------
TEST(TDataSet, AggregatesFollowPostsDeletesAndTheFilter) {
    auto ds = TresProdutos();  // prices 12,50 0,35 1,10
    TAggregate& soma = ds->Aggregates().Add(QStringLiteral("Soma"), QStringLiteral("SUM(PRECO)"));
    TAggregate& conta = ds->Aggregates().Add(QStringLiteral("Conta"), QStringLiteral("COUNT(*)"));
    TAggregate& menor = ds->Aggregates().Add(QStringLiteral("Menor"), QStringLiteral("min(NOME)"));
    TAggregate& media = ds->Aggregates().Add(QStringLiteral("Media"), QStringLiteral("AVG(PRECO)"));
    TAggregate& total = ds->Aggregates().Add();
    total.SetExpression(QStringLiteral("SUM"));
    total.RowValue = [](TDataSet& d) { return d.FieldByName(QStringLiteral("CODIGO")).AsInteger() * 2; };
    EXPECT_FALSE(soma.Value().isValid());  // AggregatesActive is off
    ds->SetAggregatesActive(true);
    EXPECT_EQ(soma.Value(), QVariant::fromValue(Currency::FromUnits(139500)));
    EXPECT_EQ(conta.Value().toInt(), 3);
    EXPECT_EQ(menor.Value(), QVariant(QStringLiteral("ARRUELA")));
    EXPECT_EQ(media.Value(), QVariant::fromValue(Currency::FromUnits(46500)));
    EXPECT_EQ(total.Value().toLongLong(), 88);

    ds->Edit();
    ds->FieldByName(QStringLiteral("PRECO")).SetAsString(QStringLiteral("2,50"));
    ds->Post();
    EXPECT_EQ(soma.Value(), QVariant::fromValue(Currency::FromUnits(39500)));
    ds->Delete();
    EXPECT_EQ(soma.Value(), QVariant::fromValue(Currency::FromUnits(14500)));
    ds->OnFilterRecord = [](TDataSet& d, bool& Accept) {
        Accept = d.FieldByName(QStringLiteral("CODIGO")).AsInteger() > 10;
    };
    ds->SetFiltered(true);
    EXPECT_EQ(soma.Value(), QVariant::fromValue(Currency::FromUnits(11000)));
    EXPECT_EQ(conta.Value().toInt(), 1);
    ds->OnFilterRecord = [](TDataSet&, bool& Accept) { Accept = false; };
    ds->SetFiltered(false);
    ds->SetFiltered(true);
    EXPECT_FALSE(soma.Value().isValid());
    EXPECT_EQ(conta.Value().toInt(), 0);
}

TEST(TDataSet, BookmarksSurviveSortAndFilter) {
    auto ds = TresProdutos();
    ASSERT_TRUE(ds->Locate(QStringLiteral("CODIGO"), 7));
    const TBookmark arruela = ds->GetBookmark();
    ds->SetIndexFieldNames(QStringLiteral("CODIGO"));
    ds->Last();
    ds->GotoBookmark(arruela);
    EXPECT_EQ(Nome(*ds), QStringLiteral("ARRUELA"));
    EXPECT_EQ(ds->RecNo(), 1);

    ds->OnFilterRecord = [](TDataSet& d, bool& Accept) {
        Accept = d.FieldByName(QStringLiteral("CODIGO")).AsInteger() != 7;
    };
    ds->SetFiltered(true);
    EXPECT_FALSE(ds->BookmarkValid(arruela));
    EXPECT_EQ(MensagemDe<EDatabaseError>([&] { ds->GotoBookmark(arruela); }), QStringLiteral("Record not found"));
    ds->SetFiltered(false);
    EXPECT_TRUE(ds->BookmarkValid(arruela));
    ds->GotoBookmark(arruela);
    ds->Delete();
    EXPECT_FALSE(ds->BookmarkValid(arruela));
}

TEST(TDataSet, LocateHonoursPartialAndCaseInsensitiveOptions) {
    auto ds = Produtos({{1, "Parafuso sextavado", "1"}, {2, "PARAFUSO", "2"}, {3, "Porca", "3"}});
    struct Caso {
        const char* Chave;
        TLocateOptions Opcoes;
        int Codigo;  // 0: not found
    };
    const Caso casos[] = {
        {"PARAFUSO", {}, 2},
        {"parafuso", {}, 0},
        {"parafuso", loCaseInsensitive, 2},
        {"Para", loPartialKey, 1},
        {"para", loPartialKey | loCaseInsensitive, 1},
        {"PORCA", loCaseInsensitive, 3},
        {"Arruela", loPartialKey | loCaseInsensitive, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Chave);
        ds->Last();
        const bool achou = ds->Locate(QStringLiteral("NOME"), QString::fromUtf8(c.Chave), c.Opcoes);
        EXPECT_EQ(achou, c.Codigo != 0);
        EXPECT_EQ(ds->FieldByName(QStringLiteral("CODIGO")).AsInteger(), c.Codigo ? c.Codigo : 3);
    }
}

TEST(TDataSet, LocateAndLookupOnSeveralFieldsConvertTheKeys) {
    auto ds = TresProdutos();
    EXPECT_TRUE(ds->Locate(QStringLiteral("CODIGO;NOME"), QVariantList{QStringLiteral("22"), QStringLiteral("PORCA")}));
    EXPECT_EQ(ds->RecNo(), 3);
    ds->First();
    EXPECT_EQ(ds->Lookup(QStringLiteral("CODIGO"), 7, QStringLiteral("NOME;PRECO")),
              QVariant(QVariantList{QStringLiteral("ARRUELA"), QVariant::fromValue(Currency::FromUnits(3500))}));
    EXPECT_EQ(ds->RecNo(), 1);  // Lookup does not move
    EXPECT_FALSE(ds->Lookup(QStringLiteral("CODIGO"), 8, QStringLiteral("NOME")).isValid());
}

// ---------------------------------------------------------------------------------------------------------------
class TMestreDetalheTest : public ::testing::Test {
protected:
    TMestreDetalheTest() {
        Pedidos.FieldDefs().Add(QStringLiteral("ID"), ftInteger);
        Pedidos.Open();
        for (int id : {10, 20}) {
            Pedidos.Append();
            Pedidos.FieldByName(QStringLiteral("ID")).SetAsInteger(id);
            Pedidos.Post();
        }
        Pedidos.First();
        DSPedidos.SetDataSet(&Pedidos);
        Itens.FieldDefs().Add(QStringLiteral("PEDIDO_ID"), ftInteger);
        Itens.FieldDefs().Add(QStringLiteral("PRODUTO"), ftString, 20);
        Itens.Open();
        for (const auto& [pedido, produto] :
             {std::pair{10, "PARAFUSO"}, std::pair{20, "PORCA"}, std::pair{10, "ARRUELA"}}) {
            Itens.Append();
            Itens.FieldByName(QStringLiteral("PEDIDO_ID")).SetAsInteger(pedido);
            Itens.FieldByName(QStringLiteral("PRODUTO")).SetAsString(QString::fromLatin1(produto));
            Itens.Post();
        }
        Itens.SetMasterSource(&DSPedidos, QStringLiteral("ID"), QStringLiteral("PEDIDO_ID"));
    }
    TDataSet Pedidos;
    TDataSource DSPedidos;
    TDataSet Itens;
};

TEST_F(TMestreDetalheTest, DetailShowsTheRowsOfTheMasterRow) {
    EXPECT_EQ(Linhas(Itens, QStringLiteral("PRODUTO")), QStringLiteral("PARAFUSO;ARRUELA"));
    Pedidos.Next();
    EXPECT_EQ(Linhas(Itens, QStringLiteral("PRODUTO")), QStringLiteral("PORCA"));
    EXPECT_EQ(Itens.RecordCount(), 1);
}

TEST_F(TMestreDetalheTest, NewDetailRowTakesTheMasterKey) {
    Pedidos.Next();
    Itens.Append();
    EXPECT_EQ(Itens.FieldByName(QStringLiteral("PEDIDO_ID")).AsInteger(), 20);
    Itens.FieldByName(QStringLiteral("PRODUTO")).SetAsString(QStringLiteral("BUCHA"));
    Itens.Post();
    EXPECT_EQ(Linhas(Itens, QStringLiteral("PRODUTO")), QStringLiteral("PORCA;BUCHA"));
}

TEST_F(TMestreDetalheTest, MasterScrollPostsThePendingDetailEdit) {
    Itens.Edit();
    Itens.FieldByName(QStringLiteral("PRODUTO")).SetAsString(QStringLiteral("PREGO"));
    Pedidos.Next();
    Pedidos.First();
    EXPECT_EQ(Linhas(Itens, QStringLiteral("PRODUTO")), QStringLiteral("PREGO;ARRUELA"));
}

TEST_F(TMestreDetalheTest, DisabledMasterControlsHoldTheDetailUntilEnabled) {
    Pedidos.DisableControls();
    Pedidos.Next();
    EXPECT_EQ(Linhas(Itens, QStringLiteral("PRODUTO")), QStringLiteral("PARAFUSO;ARRUELA"));
    Pedidos.EnableControls();
    EXPECT_EQ(Linhas(Itens, QStringLiteral("PRODUTO")), QStringLiteral("PORCA"));
}

TEST_F(TMestreDetalheTest, ClosedMasterLeavesTheDetailEmpty) {
    Pedidos.Close();
    EXPECT_EQ(Itens.RecordCount(), 0);
}

TEST_F(TMestreDetalheTest, CircularLinkIsRefused) {
    TDataSource dsItens;
    dsItens.SetDataSet(&Itens);
    EXPECT_EQ(MensagemDe<EDatabaseError>([&] { Pedidos.SetMasterSource(&dsItens, QStringLiteral("ID")); }),
              QStringLiteral("Circular datalinks are not allowed"));
}

// ---------------------------------------------------------------------------------------------------------------
TEST(TDataSource, DisableControlsMutesNoticesAndEnableSendsOne) {
    auto ds = TresProdutos();
    TDataSource fonte;
    fonte.SetDataSet(ds.get());
    int avisos = 0;
    fonte.OnDataChange = [&](QObject*, TField*) { ++avisos; };
    ds->DisableControls();
    ds->DisableControls();
    ds->Next();
    ds->Next();
    ds->EnableControls();
    EXPECT_EQ(avisos, 0);
    ds->EnableControls();
    EXPECT_EQ(avisos, 1);
    ds->Prior();
    EXPECT_EQ(avisos, 2);
}

TEST(TDataSource, StateChangesReachTheDataSourceAndItsLinks) {
    auto ds = TresProdutos();
    TDataSource fonte;
    QStringList estados;
    fonte.OnStateChange = [&](QObject*) { estados << QString::number(int(fonte.State())); };
    fonte.SetDataSet(ds.get());
    ds->Edit();
    ds->Cancel();
    ds->Close();
    EXPECT_EQ(estados.join(u','), QStringLiteral("1,2,1,0"));
}

TEST(TFieldDataLink, UpdateRecordWritesThePendingControlTextBeforePost) {
    auto ds = TresProdutos();
    TDataSource fonte;
    fonte.SetDataSet(ds.get());
    TFieldDataLink link;
    QString textoDoControle;  // what a bound edit would show and hold
    link.OnDataChange = [&] { textoDoControle = link.Field() ? link.Field()->Text() : QString(); };
    link.OnUpdateData = [&] { link.Field()->SetText(textoDoControle); };
    link.SetDataSource(&fonte);
    link.SetFieldName(QStringLiteral("NOME"));
    EXPECT_EQ(textoDoControle, QStringLiteral("PARAFUSO"));

    ASSERT_TRUE(link.Edit());  // the first keystroke
    textoDoControle = QStringLiteral("PREGO");
    link.Modified();
    ds->Post();
    EXPECT_EQ(Nome(*ds), QStringLiteral("PREGO"));
    ds->Next();
    EXPECT_EQ(textoDoControle, QStringLiteral("ARRUELA"));
}

TEST(TFieldDataLink, ReadOnlyFieldCannotBeEdited) {
    auto ds = TresProdutos();
    TDataSource fonte;
    fonte.SetDataSet(ds.get());
    TFieldDataLink link;
    link.SetDataSource(&fonte);
    link.SetFieldName(QStringLiteral("NOME"));
    ds->FieldByName(QStringLiteral("NOME")).SetReadOnly(true);
    EXPECT_FALSE(link.Edit());
    EXPECT_EQ(ds->State(), dsBrowse);
}

TEST(TDataSet, DestroyedDataSetDetachesItsDataSources) {
    TDataSource fonte;
    TFieldDataLink link;
    {
        auto ds = TresProdutos();
        fonte.SetDataSet(ds.get());
        link.SetDataSource(&fonte);
        link.SetFieldName(QStringLiteral("NOME"));
        ASSERT_NE(link.Field(), nullptr);
    }
    EXPECT_EQ(fonte.DataSet(), nullptr);
    EXPECT_EQ(link.Field(), nullptr);
    EXPECT_FALSE(link.Active());
}

// A field answers to its name in any case, beyond ASCII too, and to nothing
// longer, shorter or merely alike.
TEST(TDataSet, FindFieldMatchesTheNameInAnyCaseOnly) {
    TConsultaFixa ds;
    ds.FieldDefs().Add(QStringLiteral("CST_PIS"), ftString, 2);
    ds.FieldDefs().Add(QStringLiteral("DESCRI\u00C7\u00C3O"), ftString, 40);
    ds.Open();
    const struct {
        const char16_t* Nome;
        const char16_t* Achado;  // nullptr: none
    } casos[] = {
        {u"CST_PIS", u"CST_PIS"}, {u"cst_pis", u"CST_PIS"}, {u"Cst_Pis", u"CST_PIS"},
        {u"cst_pi", nullptr},     {u"cst_piss", nullptr},   {u"cst-pis", nullptr},
        {u"descri\u00E7\u00E3o", u"DESCRI\u00C7\u00C3O"},  {u"DESCRICAO", nullptr},
    };
    for (const auto& c : casos) {
        const QString nome = QString::fromUtf16(c.Nome);
        SCOPED_TRACE(nome.toStdString());
        TField* f = ds.FindField(nome);
        if (!c.Achado) {
            EXPECT_EQ(f, nullptr);
            continue;
        }
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->FieldName(), QString::fromUtf16(c.Achado));
    }
}

// ---------------------------------------------------------------------------------------------------------------
TEST(TParams, ParamByNameFindsAnyCaseAndReportsMissingNames) {
    TParams params;
    params.CreateParam(ftUnknown, QStringLiteral("acodcliente"));
    params.ParamByName(QStringLiteral("ACODCLIENTE")).SetAsInteger(15);
    EXPECT_EQ(params.ParamByName(QStringLiteral("acodcliente")).DataType(), ftInteger);
    EXPECT_EQ(params.ParamValues(QStringLiteral("acodcliente")).toInt(), 15);
    EXPECT_EQ(MensagemDe<EDatabaseError>([&] { params.ParamByName(QStringLiteral("x")); }),
              QStringLiteral("Parameter 'x' not found"));
}

TEST(TParams, TypedSettersSetTheParameterType) {
    TParam p(QStringLiteral("data"));
    p.SetAsDate(EncodeDateTime(2026, 12, 13, 10, 30, 0, 0));
    EXPECT_EQ(p.DataType(), ftDate);
    EXPECT_EQ(p.AsDateTime(), EncodeDate(2026, 12, 13));
    p.SetValue(QVariant::fromValue(Currency(1)));
    EXPECT_EQ(p.DataType(), ftDate);  // a typed parameter keeps its type
    TParam q(QStringLiteral("v"));
    q.SetValue(QVariant::fromValue(Currency(1)));
    EXPECT_EQ(q.DataType(), ftBCD);
    q.Clear();
    EXPECT_TRUE(q.IsNull());
}

TEST(TDataSet, FieldValuesReadAndWriteSeveralFields) {
    auto ds = TresProdutos();
    ds->Edit();
    ds->SetFieldValues(QStringLiteral("CODIGO;NOME"), QVariantList{16, QStringLiteral("PINO")});
    ds->Post();
    EXPECT_EQ(ds->FieldValues(QStringLiteral("CODIGO;NOME")), QVariant(QVariantList{16, QStringLiteral("PINO")}));
}

TEST(TDataSet, MoveByStopsAtTheEndsAndSetsBofEof) {
    auto ds = TresProdutos();
    EXPECT_TRUE(ds->Bof());
    EXPECT_EQ(ds->MoveBy(5), 2);
    EXPECT_TRUE(ds->Eof());
    EXPECT_EQ(ds->MoveBy(-1), -1);
    EXPECT_FALSE(ds->Eof());
    EXPECT_EQ(ds->MoveBy(-4), -1);
    EXPECT_TRUE(ds->Bof());
    int vistos = 0;
    for (ds->First(); !ds->Eof(); ds->Next()) ++vistos;
    EXPECT_EQ(vistos, 3);
    for (ds->First(); !ds->Eof();) ds->Delete();  // the loop ends when the last row goes
    EXPECT_TRUE(ds->IsEmpty());
    EXPECT_TRUE(ds->Bof());
}

TEST(TDataSet, CancelOfInsertReturnsToTheRowThatWasCurrent) {
    auto ds = TresProdutos();
    ds->Next();
    ds->Insert();
    EXPECT_EQ(ds->GridRow(), 1);
    EXPECT_EQ(ds->GridRowCount(), 4);
    ds->Cancel();
    EXPECT_EQ(Nome(*ds), QStringLiteral("ARRUELA"));
    ds->Append();
    ds->Cancel();
    EXPECT_EQ(Nome(*ds), QStringLiteral("ARRUELA"));
    EXPECT_EQ(ds->GridRowCount(), 3);
}

TEST(TDataSet, InsertPlacesTheRowBeforeTheCurrentOne) {
    auto ds = TresProdutos();
    ds->Next();
    ds->Insert();
    ds->FieldByName(QStringLiteral("CODIGO")).SetAsInteger(8);
    ds->FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("BUCHA"));
    ds->Post();
    EXPECT_EQ(Linhas(*ds), QStringLiteral("15|PARAFUSO;8|BUCHA;7|ARRUELA;22|PORCA"));
    EXPECT_EQ(ds->RecNo(), 2);
}

TEST(TDataSet, DefaultExpressionFillsNewRowsBeforeOnNewRecord) {
    auto ds = TresProdutos();
    ds->FieldByName(QStringLiteral("QTDE")).SetDefaultExpression(1);
    QVariant vistoNoNewRecord;
    ds->OnNewRecord = [&](TDataSet& d) {
        vistoNoNewRecord = d.FieldByName(QStringLiteral("QTDE")).Value();
        d.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("NOVO"));
    };
    ds->Append();
    EXPECT_EQ(vistoNoNewRecord.toDouble(), 1.0);
    EXPECT_FALSE(ds->Modified());  // OnNewRecord's writes alone don't make the row modified
    ds->Next();                    // so leaving the row cancels it
    EXPECT_EQ(ds->RecordCount(), 3);
}

}  // namespace tst_DB_impl
